// The subject and classification block: one 6xx field per <SH> group, the
// classification numbers of other schemes (675 UDC, 676 Dewey, 680 LCC, 686
// NDC, NLM, NDL) and the Chinese Library Classification numbers (690).
#include <algorithm>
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
  // Each group's number as a field text ("  " and its $a) with its scheme.
  struct Classification {
    std::string text;
    std::string_view scheme;  // a view into the work record
  };
  std::vector<Classification> groups;
  for (std::string_view group : Groups(state_, "<CLS>", "</CLS>")) {
    Classification c{"  ", {}};
    const std::string_view number = FirstItem(state_, group, "CLSD=");
    if (Present(number)) InsertSubfieldInto(rt, c.text, "@a", number);
    c.scheme = FirstItem(state_, group, "CLSK=");
    if (groups.empty()) groups.reserve(4);  // records mostly hold a few
    groups.push_back(std::move(c));
  }

  // NDC numbers first, a number dropped when a later group has it in a
  // greater edition.
  auto isNdc = [](const Classification& c) {
    return Present(c.scheme) && BeginsWith(c.scheme, "NDC");
  };
  // The schemes' tags alternate: the fields go in together.
  PendingFields fields;
  if (std::count_if(groups.begin(), groups.end(), isNdc) == 1) {
    // A number alone has no later one to drop it.
    const Classification& c = *std::find_if(groups.begin(), groups.end(), isNdc);
    fields.Add("686", rt.InsertSubfield(c.text, "@2", c.scheme, 2));
  } else {
    std::vector<std::string> ndc;
    for (const Classification& c : groups) {
      if (isNdc(c)) ndc.push_back(rt.InsertSubfield(c.text, "@2", c.scheme, 2));
    }
    const std::vector<bool> superseded = SupersededByLater(ndc);
    for (size_t i = 0; i < ndc.size(); ++i) {
      if (!superseded[i]) fields.Add("686", ndc[i]);
    }
  }

  for (const Classification& c : groups) {
    const std::string_view scheme = c.scheme;
    if (!Present(scheme)) continue;
    if (scheme == "UDC") {
      fields.Add("675", rt.InsertSubfield(c.text, "@v", scheme, 2));
    } else if (BeginsWith(scheme, "DC")) {
      fields.Add("676", rt.InsertSubfield(c.text, "@v", scheme, 2));
    } else if (scheme == "LCC") {
      fields.Add("680", rt.InsertSubfield(c.text, "@v", scheme, 2));
    } else if (scheme == "NLM" || BeginsWith(scheme, "NDL")) {
      fields.Add("686", rt.InsertSubfield(c.text, "@2", scheme, 2));
    }
  }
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
