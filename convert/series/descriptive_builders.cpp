// The descriptive block: 200, 205, 207, 210, 215 and 225.
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/series/builder_support.h"
#include "convert/series/series_converter.h"

namespace convert {
namespace {

// An absent item counts as the empty text.
std::string_view ItemOrEmpty(const ConversionState& state, std::string_view text,
                             std::string_view tag) {
  std::string_view value = ItemView(state, text, tag);
  return Present(value) ? value : std::string_view();
}

// InsertSubfield of an item's value when the item is present.
void WithItem(const CRecordText& rt, const ConversionState& state, std::string& field,
              std::string_view group, std::string_view tag, std::string_view mark) {
  std::string_view value = ItemView(state, group, tag);
  if (Present(value)) InsertSubfieldInto(rt, field, mark, value);
}

}  // namespace

const std::string& CSeriesConverter::ParsedTitleGroup(std::string_view group) {
  if (!titleGroupParsed_ || group != titleGroup_) {
    titleGroupParse_ = ParseTitleStatement(ItemOrEmpty(state_, group, "TRD="),
                                           ItemOrEmpty(state_, group, "TRR="));
    titleGroup_ = group;
    titleGroupParsed_ = true;
  }
  return titleGroupParse_;
}

void CSeriesConverter::AddTitleField() {
  CRecordText rt(state_);
  std::string_view group = FirstGroup(state_, state_.workRecord, "<TR>", "</TR>");
  if (!Present(group)) {
    // The record always has a 200, here with no indicators and no data.
    rt.InsertField("200", "", 0);
    return;
  }
  std::string field = "1 " + ParsedTitleGroup(group);
  // The reading of other title information stays out of 200 (517 keeps it).
  // A field whose bytes hold no "@E" has none to lose.
  if (field.find("@E") != std::string::npos) field = rt.DeleteSubfield(field, "@E", 0);
  rt.InsertField("200", field, 0);
}

void CSeriesConverter::AddEditionField() {
  CRecordText rt(state_);
  std::string_view edition = ItemView(state_, state_.workRecord, "ED=");
  if (Present(edition)) rt.InsertField("205", std::string("  @a").append(edition), 0);
}

void CSeriesConverter::AddNumberingField() {
  CRecordText rt(state_);
  std::string_view numbering = ItemView(state_, state_.workRecord, "VLYR=");
  if (Present(numbering)) rt.InsertField("207", std::string(" 0@a").append(numbering), 0);
}

void CSeriesConverter::AddPublicationField() {
  CRecordText rt(state_);
  std::string accumulated;
  for (std::string_view group : Groups(state_, "<PUB>", "</PUB>")) {
    std::string part;
    WithItem(rt, state_, part, group, "PUBP=", "@a");
    WithItem(rt, state_, part, group, "PUBL=", "@c");
    WithItem(rt, state_, part, group, "PUBDT=", "@d");
    if (part.empty()) continue;
    // The groups are joined by "; " behind the last value of the one before.
    accumulated.append(accumulated.empty() ? "  " : "; ").append(part);
  }
  rt.InsertField("210", accumulated, 0);
}

void CSeriesConverter::AddPhysicalDescription() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<PHYS>", "</PHYS>")) {
    std::string field = "  ";
    WithItem(rt, state_, field, group, "PHYSP=", "@a");
    WithItem(rt, state_, field, group, "PHYSI=", "@c");
    WithItem(rt, state_, field, group, "PHYSS=", "@d");
    WithItem(rt, state_, field, group, "PHYSA=", "@e");
    rt.InsertField("215", field, 0);
  }
}

void CSeriesConverter::AddSeriesField() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<PTBL>", "</PTBL>")) {
    std::string field = "2 " + ParseTitleStatement(ItemOrEmpty(state_, group, "PTBTR="),
                                                   ItemOrEmpty(state_, group, "PTBTRR="));
    const std::string_view numberItem = ItemView(state_, group, "PTBNO=");
    if (Present(numberItem)) {
      // Each step is taken only where its mark's bytes stand in the number:
      // elsewhere it would leave the number as it is.
      const std::string cut = MayHoldPunctuation(state_, numberItem, "||")
                                  ? rt.CutAtPunctuation(numberItem, "||")
                                  : std::string(numberItem);
      PunctuatedText steps(rt, state_, cut);
      steps.Replace(";", "@v").ReplaceItems(" . ", "@i").ReplaceItems(" / ", "@f");
      const std::string_view number = steps.View();
      // A numbering with a ";" part behind its first: the whole text is the
      // part number ($h) with its volume in $v; otherwise it is the volume.
      bool hasVolumePart = !rt.GetSubfield(number, "@v", 1, 0).empty();
      InsertSubfieldInto(rt, field, hasVolumePart ? "@h" : "@v", number);
    }
    rt.InsertField("225", field, 0);
  }
}

}  // namespace convert
