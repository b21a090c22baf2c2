// The subject and classification block: one 6xx field per <SH> group, the
// classification numbers of other schemes (675 UDC, 676 Dewey, 680 LCC, 686
// NDC, NLM, NDL) and the Chinese Library Classification numbers (690).
#include <optional>

#include "convert/builders/later_editions.h"
#include "convert/builders/series_converter.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/engine/subjects/subject_converter.h"

namespace convert {
namespace {

bool BeginsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// The lists are read once, at the first group, and serve every group; a
// list that could not be read is named again for each further group, as if
// each had read the lists itself. A record without groups makes no
// converter at all.
void CSeriesConverter::AddSubjectFields() {
  CRecordText rt(state_);
  std::optional<CSubjectConverter> subjects;
  std::string loadErrors;
  for (std::string_view group : Groups(state_, "<SH>", "</SH>")) {
    const std::string_view kind = FirstItem(state_, group, "SHK=");
    const std::string_view heading = FirstItem(state_, group, "SHD=");
    const std::string_view reading = FirstItem(state_, group, "SHR=");
    const std::string_view system = FirstItem(state_, group, "SHT=");
    if (!subjects) {
      subjects.emplace(state_);
      subjects->SetApplicationDirectory(applicationDirectory_);
      const size_t before = state_.listErrors.size();
      subjects->LoadLists();
      loadErrors = state_.listErrors.substr(before);
    } else {
      state_.listErrors.append(loadErrors);
    }
    const std::string field = subjects->ConvertSubjectHeading(kind, heading, reading, system);
    if (field.size() < 3) continue;
    const std::string_view whole = field;
    rt.InsertField(whole.substr(0, 3), whole.substr(3), FieldPlace::kLastOfTag);
  }
}

void CSeriesConverter::AddClassificationFields() {
  CRecordText rt(state_);
  // Each group's field: "  ", its number in $a and its scheme; a group of a
  // scheme without a field makes none. NDC numbers go first, a number
  // dropped when a later group has it in a greater edition.
  struct Classification {
    std::string_view tag;
    std::string text;
  };
  std::vector<std::string> ndc;
  std::vector<Classification> others;
  for (std::string_view group : Groups(state_, "<CLS>", "</CLS>")) {
    const std::string_view scheme = FirstItem(state_, group, "CLSK=");
    if (!Present(scheme)) continue;
    const bool isNdc = BeginsWith(scheme, "NDC");
    std::string_view tag = "686", mark = "@2";
    if (isNdc) {
    } else if (scheme == "UDC") {
      tag = "675", mark = "@v";
    } else if (BeginsWith(scheme, "DC")) {
      tag = "676", mark = "@v";
    } else if (scheme == "LCC") {
      tag = "680", mark = "@v";
    } else if (!(scheme == "NLM" || BeginsWith(scheme, "NDL"))) {
      continue;
    }
    std::string text = "  ";
    const std::string_view number = FirstItem(state_, group, "CLSD=");
    if (Present(number)) InsertSubfieldInto(rt, text, "@a", number);
    InsertSubfieldInto(rt, text, mark, scheme);
    if (isNdc)
      ndc.push_back(std::move(text));
    else
      others.push_back({tag, std::move(text)});
  }

  // The usual record has one classification: it goes in by itself.
  if (ndc.size() + others.size() == 1) {
    if (!ndc.empty())
      rt.InsertField("686", ndc.front(), FieldPlace::kLastOfTag);
    else
      rt.InsertField(others.front().tag, others.front().text, FieldPlace::kLastOfTag);
    return;
  }
  // The schemes' tags alternate: the fields go in together.
  PendingFields fields;
  const std::vector<bool> superseded = SupersededByLater(ndc);
  for (size_t i = 0; i < ndc.size(); ++i) {
    if (!superseded[i]) fields.Add("686", ndc[i]);
  }
  for (const Classification& c : others) fields.Add(c.tag, c.text);
  rt.InsertFields(fields);
}

// Always one 690 per <CLN> group, also when it holds neither item.
void CSeriesConverter::AddClcNumber() {
  CRecordText rt(state_);
  for (std::string_view group : Groups(state_, "<CLN>", "</CLN>")) {
    std::string text = "0 ";
    const std::string_view number = FirstItem(state_, group, "CLNN=");
    if (Present(number)) InsertSubfieldInto(rt, text, "@a", number);
    const std::string_view version = FirstItem(state_, group, "CLNV=");
    if (Present(version)) InsertSubfieldInto(rt, text, "@v", version);
    rt.InsertField("690", text, FieldPlace::kLastOfTag);
  }
}

}  // namespace convert
