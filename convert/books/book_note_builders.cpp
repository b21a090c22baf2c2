// The monograph's contents note (327) and series link (410).
#include "convert/builders/joined_view.h"
#include "convert/books/book_converter.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_text.h"
#include "convert/engine/builder_support.h"

namespace convert {
namespace {

bool HasDoubleByte(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

void CBookConverter::AddContentsNote() {
  CRecordText rt(state_);
  constexpr std::string_view kIndicators = "1 ";
  std::string text;
  // The indicators open the note whatever part comes first, so a first
  // contents work without a title does not leave the field without them.
  auto open = [&text, kIndicators] {
    if (text.empty()) text.assign(kIndicators);
  };
  for (std::string_view group : Groups(state_, "<CW>", "</CW>")) {
    open();
    static constexpr std::string_view kTags[] = {"CWT=", "CWA="};
    std::string_view values[std::size(kTags)];
    ItemViews(group, kTags, values);
    const auto [title, author] = values;
    if (title != kEnd) text.append("@a").append(title);
    if (author != kEnd) {
      text.append(" / ").append(author).append(".");
    } else {
      text.append(" ;");
    }
  }
  for (std::string_view group : Groups(state_, "<VOLG>", "</VOLG>")) {
    std::string_view volume = ItemView(state_, group, "VOL=");
    if (volume == kEnd || !HasDoubleByte(volume)) continue;
    open();
    text.append("@a").append(volume).append(" ;");
  }
  if (EndsWith(text, " ;")) text.resize(text.size() - 2);
  if (EndsWith(text, ".")) text.pop_back();
  // Indicators alone carry nothing.
  if (text.size() <= kIndicators.size()) return;
  rt.InsertField("327", text, FieldPlace::kLastOfTag);
}

void CBookConverter::AddSeriesLink() {
  CRecordText rt(state_);
  const std::string_view built = FirstField(state_.outputRecord, "225");
  if (built.empty()) return;
  // Without its $d, up to the next subfield or the end (a field whose bytes
  // hold no "@d" has none).
  std::string withoutParallel;
  std::string_view series = built;
  if (built.find("@d") != std::string_view::npos) {
    withoutParallel = rt.DeleteSubfield(built, "@d", 0);
    series = withoutParallel;
  }
  rt.InsertField("410",
                 JoinedView(" 0@12001 ", series.substr(std::min<size_t>(2, series.size()))),
                 FieldPlace::kLastOfTag);
}

}  // namespace convert
