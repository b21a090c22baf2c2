// The descriptive block: 200, 205, 207, 210, 215 and 225.
#include "convert/builders/joined_view.h"
#include "convert/builders/series_converter.h"
#include "convert/builders/statement_pieces.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"

namespace convert {
namespace {

// An absent item counts as the empty text.
std::string_view OrEmpty(std::string_view value) {
  return Present(value) ? value : std::string_view();
}

// InsertSubfield of each present value with its mark, in order.
void WithItems(const CRecordText& rt, std::string& field,
               std::span<const std::string_view> values, std::span<const std::string_view> marks) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (Present(values[i])) InsertSubfieldInto(rt, field, marks[i], values[i]);
  }
}

}  // namespace

const std::string* CSeriesConverter::ParsedTitleField() {
  // Inside a conversion the work record is fixed: its first group, once
  // parsed, is the one parsed, and is not looked up again.
  if (recordFixed_ && titleGroupParsed_) return &titleField_;
  const std::string_view group = FirstGroup(state_, state_.workRecord, "<TR>", "</TR>");
  if (!Present(group)) return nullptr;
  const bool same = titleGroupParsed_ && group == titleGroup_;
  if (!same) {
    static constexpr std::string_view kTags[] = {"TRD=", "TRR="};
    std::string_view values[std::size(kTags)];
    ItemViews(group, kTags, values);
    titleField_ = ParseTitleStatement(OrEmpty(values[0]), OrEmpty(values[1]));
    titleField_.insert(0, "1 ");
    titleFieldMarks_ = MarkLetters(titleField_);
    if (!recordFixed_) titleGroup_.assign(group);
    titleGroupParsed_ = true;
  }
  return &titleField_;
}

void CSeriesConverter::AddTitleField() {
  CRecordText rt(state_);
  const std::string* parsed = ParsedTitleField();
  if (!parsed) {
    // The record always has a 200, here with no indicators and no data.
    rt.InsertField("200", "", FieldPlace::kLastOfTag);
    return;
  }
  const std::string_view field = *parsed;
  // The reading of other title information stays out of 200 (517 keeps it).
  // A field whose bytes hold no "@E" has none to lose.
  if (HoldsMark(ParsedTitleMarks(), 'E'))
    rt.InsertField("200", rt.DeleteSubfield(field, "@E", 0), FieldPlace::kLastOfTag);
  else
    rt.InsertField("200", field, FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddEditionField() {
  CRecordText rt(state_);
  std::string_view edition = ItemView(state_, state_.workRecord, "ED=");
  if (Present(edition))
    rt.InsertField("205", JoinedView("  @a", edition), FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddNumberingField() {
  CRecordText rt(state_);
  std::string_view numbering = ItemView(state_, state_.workRecord, "VLYR=");
  if (Present(numbering))
    rt.InsertField("207", JoinedView(" 0@a", numbering), FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddPublicationField() {
  CRecordText rt(state_);
  std::string accumulated;
  for (std::string_view group : Groups(state_, "<PUB>", "</PUB>")) {
    static constexpr std::string_view kTags[] = {"PUBP=", "PUBL=", "PUBDT="};
    static constexpr std::string_view kMarks[] = {"@a", "@c", "@d"};
    std::string_view values[std::size(kTags)];
    ItemViews(group, kTags, values);
    std::string part;
    WithItems(rt, part, values, kMarks);
    if (part.empty()) continue;
    // The groups are joined by "; " behind the last value of the one before.
    accumulated.append(accumulated.empty() ? "  " : "; ").append(part);
  }
  rt.InsertField("210", accumulated, FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddPhysicalDescription() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<PHYS>", "</PHYS>")) {
    static constexpr std::string_view kTags[] = {"PHYSP=", "PHYSI=", "PHYSS=", "PHYSA="};
    static constexpr std::string_view kMarks[] = {"@a", "@c", "@d", "@e"};
    std::string_view values[std::size(kTags)];
    ItemViews(group, kTags, values);
    std::string field = "  ";
    WithItems(rt, field, values, kMarks);
    rt.InsertField("215", field, FieldPlace::kLastOfTag);
  }
}

void CSeriesConverter::AddSeriesField() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<PTBL>", "</PTBL>")) {
    static constexpr std::string_view kTags[] = {"PTBTR=", "PTBTRR=", "PTBNO="};
    std::string_view values[std::size(kTags)];
    ItemViews(group, kTags, values);
    // The parse is made with room to spare: the indicators go in front in place.
    std::string field = ParseTitleStatement(OrEmpty(values[0]), OrEmpty(values[1]));
    field.insert(0, "2 ");
    const std::string_view numberItem = values[2];
    if (Present(numberItem)) {
      // Each step is taken only where its mark's bytes stand in the number:
      // elsewhere it would leave the number as it is. The marks of the
      // number are found in one pass and serve both mark steps unless the
      // cut changed it.
      const PunctuationMarks marks = rt.FindPunctuationMarks(numberItem);
      const bool cutting = rt.MayHoldPunctuation(marks, numberItem, "||");
      const std::string cut = cutting ? rt.CutAtPunctuation(numberItem, "||") : std::string();
      std::string replaced;
      std::string_view volumes = numberItem;
      if (cutting)
        volumes = rt.ReplacedPunctuationView(cut, ";", "@v", replaced);
      else if (rt.AppendReplacedPunctuation(replaced, numberItem, marks, ";", "@v"))
        volumes = replaced;
      PunctuatedText steps(rt, volumes);
      steps.ReplaceItems(" . ", "@i").ReplaceItems(" / ", "@f");
      const std::string_view number = steps.View();
      // A numbering with a ";" part behind its first: the whole text is the
      // part number ($h) with its volume in $v; otherwise it is the volume.
      bool hasVolumePart = !rt.GetSubfield(number, "@v", SubfieldStop::kAnyMark, 0).empty();
      InsertSubfieldInto(rt, field, hasVolumePart ? "@h" : "@v", number);
    }
    // A group without title or numbering: indicators alone carry nothing.
    if (field.size() <= 2) continue;
    rt.InsertField("225", field, FieldPlace::kLastOfTag);
  }
}

}  // namespace convert
