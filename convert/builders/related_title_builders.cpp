// The related-title fields: uniform title and original title (500), parallel
// titles (510), variant titles (513, 514, 516, 517, 530) with the 300 note
// that says where each was found, further titles of the title statement and
// of the contents works (517), and the cataloguer's titles (540, 541).
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "convert/builders/joined_view.h"
#include "convert/builders/series_converter.h"
#include "convert/builders/statement_pieces.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/engine/subfield_reader.h"

namespace convert {
namespace {

struct VariantKind {
  std::string_view kind;
  std::string_view tag;
  std::string_view label;  // the start of the 300 note; empty: no note
};

// The variant-title kinds with their tag and note label.
const VariantKind* VariantKindOf(std::string_view kind) {
  static constexpr std::array<VariantKind, 13> kKinds = {{
      {"AT", "513", "副標題紙タイトル: "},
      {"CP", "514", "見出しタイトル: "},
      {"AB", "517", "略タイトル: "},
      {"BC", "517", "裏表紙タイトル: "},
      {"CL", "517", "奥付タイトル: "},
      {"DT", "517", "識別タイトル: "},
      {"MT", "517", "題字欄タイトル: "},
      {"OH", "517", "その他のタイトル: "},
      {"RT", "517", "欄外タイトル: "},
      {"ST", "516", "背表紙タイトル: "},
      {"VT", "517", "異なりアクセスタイトル: "},
      {"TT", "517", "標題紙タイトル: "},
      {"KT", "530", ""},
  }};
  for (const VariantKind& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

// The reading up to its first ":" as $A; the rest of it is dropped.
std::string WithReading(const CRecordText& rt, std::string_view text, std::string_view reading) {
  return rt.SplitAtPunctuation(text, reading, "@A", "", "@A", ":", 2);
}

// Fields of one tag that go in one behind the other, put in a few thousand
// at a time by InsertFields (one move of the record's tail for each batch);
// the texts keep their room from batch to batch.
class FieldBatch {
 public:
  FieldBatch(CRecordText& rt, std::string_view tag) : rt_(rt), tag_(tag) {}
  std::string& Next() {
    if (used_ == kSize) InsertAll();
    if (used_ == texts_.size()) texts_.emplace_back();
    return texts_[used_++];
  }
  void InsertAll() {
    texts_.resize(used_);
    rt_.InsertFields(tag_, texts_, FieldPlace::kLastOfTag);
    used_ = 0;
  }

 private:
  static constexpr size_t kSize = 4096;
  CRecordText& rt_;
  std::string_view tag_;
  std::vector<std::string> texts_;
  size_t used_ = 0;
};

}  // namespace

void CSeriesConverter::AddUniformTitles() {
  CRecordText rt(state_);
  const std::string_view group = FirstGroup(state_, state_.workRecord, "<UTL>", "</UTL>");
  if (group == kEnd) return;
  std::string text = "11";
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kItems = {{
      {"UTHDNG=", "@a"}, {"UTHDNGR=", "@A"}, {"UTID=", "@3"}, {"UTINFO=", "@n"}}};
  for (const auto& [tag, mark] : kItems) {
    std::string_view value = FirstItem(state_, group, tag);
    if (value != kEnd) InsertSubfieldInto(rt, text, mark, value);
  }
  rt.InsertField("500", text, FieldPlace::kLastOfTag);
}

void CSeriesConverter::AddOriginalTitle() {
  CRecordText rt(state_);
  if (FirstItem(state_, state_.workRecord, "ORGL=") == kEnd) return;
  for (std::string_view group : Groups(state_, "<VT>", "</VT>")) {
    if (FirstItem(state_, group, "VTK=") != "OR") continue;
    std::string text = "1 ";
    std::string_view title = FirstItem(state_, group, "VTD=");
    if (title != kEnd) InsertSubfieldInto(rt, text, "@a", title);
    rt.InsertField("500", text + "@mJapanese", FieldPlace::kLastOfTag);
    state_.conversionWarnings.append(kOriginalTitleWarning).push_back(kESC);
  }
}

void CSeriesConverter::AddParallelTitle() {
  // Inside a conversion a parse made by now was made by the 200 builder,
  // and the 200 is that parse without its $E: deleting a subfield up to the
  // next mark leaves no "@d" the parse did not hold, so a parse without one
  // has no parallel title, and the record is not searched for the 200.
  if (recordFixed_ && titleGroupParsed_ && !HoldsMark(ParsedTitleMarks(), 'd')) return;
  CRecordText rt(state_);
  const std::string_view title = FirstField(state_.outputRecord, "200");
  // A title whose bytes hold no "@d" has no parallel title.
  if (title.find("@d") == std::string_view::npos) return;
  for (const std::string& parallel : rt.GetSubfields(title, "@d", SubfieldStop::kAnyMark)) {
    if (parallel.empty()) break;
    // The parsed $d begins with "= ".
    rt.InsertField("510", "  @a" + parallel.substr(std::min<size_t>(2, parallel.size())),
                   FieldPlace::kLastOfTag);
  }
}

bool CSeriesConverter::FindExtraVariantKind(std::string_view, std::string_view&,
                                            std::string_view&) const {
  return false;
}

void CSeriesConverter::AddVariantTitles() {
  CRecordText rt(state_);
  // Each title's field and its 300 note alternate: they go in together.
  PendingFields fields;
  for (std::string_view group : Groups(state_, "<VT>", "</VT>")) {
    std::string text = "1 ";
    const std::string_view title = FirstItem(state_, group, "VTD=");
    if (title != kEnd)
      InsertSubfieldInto(rt, text, "@a",
                         PunctuatedText(rt, title).Replace(":", "@e").View());
    const std::string_view reading = FirstItem(state_, group, "VTR=");
    if (reading != kEnd) text = WithReading(rt, text, reading);
    const std::string_view kindCode = FirstItem(state_, group, "VTK=");
    std::string_view tag, kindLabel;
    if (const VariantKind* kind = VariantKindOf(kindCode)) {
      tag = kind->tag;
      kindLabel = kind->label;
    } else if (!FindExtraVariantKind(kindCode, tag, kindLabel)) {
      continue;
    }
    fields.Add(tag, text);
    // The note names where the title was found; a group without a title has
    // nothing to name.
    if (kindLabel.empty() || title == kEnd) continue;
    std::string note = "  @a";
    note.append(gbk::TrimmedView(JoinedView(kindLabel, title)));
    fields.Add("300", note);
  }
  rt.InsertFields(fields);
}

void CSeriesConverter::AddOtherTitles() {
  CRecordText rt(state_);
  if (const std::string* parsed = ParsedTitleField()) {
    // The parse still holds the $E that the 200 lost.
    const std::string_view t = *parsed;
    const uint64_t marks = ParsedTitleMarks();
    FieldBatch batch(rt, "517");
    for (std::string_view mark : {std::string_view("@c"), std::string_view("@e")}) {
      // A mark whose bytes are not in the parse has no subfield there.
      if (!HoldsMark(marks, mark[1])) continue;
      const std::string readingMark = {'@', static_cast<char>(mark[1] - 'a' + 'A')};
      // The n-th value goes with the n-th reading; the parse is not the
      // record, so the views hold while the fields go in.
      SubfieldReader values(t, mark, SubfieldStop::kAnyMark),
          readings(t, readingMark, SubfieldStop::kAnyMark);
      std::string_view value, reading;
      // A reading mark whose bytes are not in the parse reads nothing.
      bool readingsLeft = HoldsMark(marks, readingMark[1]);
      while (values.Next(value) && !value.empty()) {
        readingsLeft = readingsLeft && readings.Next(reading);
        std::string& text = batch.Next();
        text.assign("1 @a", 4).append(value);
        if (readingsLeft && !reading.empty()) text.append("@A").append(reading);
      }
    }
    batch.InsertAll();
  }

  for (std::string_view group : Groups(state_, "<CW>", "</CW>")) {
    std::string text = "1 ";
    const std::string_view title = FirstItem(state_, group, "CWT=");
    if (title != kEnd)
      text = rt.SplitAtPunctuation(
          text, PunctuatedText(rt, title).Replace(":", "@e").View(), "@a", "@e", "@a", ":",
          2);
    const std::string_view reading = FirstItem(state_, group, "CWR=");
    if (reading != kEnd) text = WithReading(rt, text, reading);
    rt.InsertField("517", text, FieldPlace::kLastOfTag);
  }
}

void CSeriesConverter::AddCataloguerTitles() {
  CRecordText rt(state_);
  const std::string_view group = FirstGroup(state_, state_.workRecord, "<VT>", "</VT>");
  if (group == kEnd) return;
  std::string text = "1 ";
  const std::string_view title = FirstItem(state_, group, "VTD=");
  if (title != kEnd) InsertSubfieldInto(rt, text, "@a", title);
  const std::string_view kind = FirstItem(state_, group, "VTK=");
  if (kind == "RM") rt.InsertField("540", text, FieldPlace::kLastOfTag);
  if (kind == "TL") rt.InsertField("541", text, FieldPlace::kLastOfTag);
}

}  // namespace convert
