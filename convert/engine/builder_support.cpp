#include "convert/engine/builder_support.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <vector>

#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_index.h"
#include "convert/engine/search_key.h"

namespace convert {

namespace {

// Where RS + tag first stands in text at or behind from (npos: nowhere).
// RS is never a trail byte, so every hit begins a character.
size_t FindTagBehindRs(std::string_view text, std::string_view tag, size_t from) {
  return gbk::FindBytes(text, SearchKey(kRS, tag).view(), from);
}

}  // namespace

std::string_view FirstItem(const ConversionState& state, std::string_view text,
                           std::string_view tag) {
  // A group or range of the work record is a view into it: its items are
  // found through the record's index as well.
  const RecordIndex* index = IndexWithin(state, text);
  const size_t hit = index ? index->FindItemIn(text, tag, 0) : FindTagBehindRs(text, tag, 0);
  if (hit == std::string_view::npos) return kEnd;
  const size_t begin = hit + 1 + tag.size();
  if (begin >= text.size()) return {};
  const size_t end = text.find(kRS, begin);
  return text.substr(begin, end == std::string_view::npos ? end : end - begin);
}

std::string_view FirstGroup(const ConversionState& state, std::string_view text,
                            std::string_view open, std::string_view close) {
  const RecordIndex* index = IndexWithin(state, text);
  auto find = [&](std::string_view item, size_t from) {
    return index ? index->FindItemIn(text, item, from) : FindTagBehindRs(text, item, from);
  };
  const size_t hit = find(open, 0);
  if (hit == std::string_view::npos) return kEnd;
  // The content starts with the RS that ends the open item and runs up to
  // the first close item behind it (or to the end without one), but never
  // past the next open item of its kind: the first group that the loops
  // over the groups see.
  const size_t begin = hit + 1 + open.size();
  const size_t end = std::min(find(close, begin), find(open, begin));
  if (begin >= text.size() || end <= begin) return {};
  return text.substr(begin, end == std::string_view::npos ? end : end - begin);
}

void ItemViews(std::string_view text, std::span<const std::string_view> tags,
               std::span<std::string_view> values) {
  std::fill(values.begin(), values.end(), kEnd);
  // The first item of a tag decides, even when its value is empty.
  uint64_t unread = tags.size() >= 64 ? ~uint64_t{0} : (uint64_t{1} << tags.size()) - 1;
  const char* const data = text.data();
  const size_t size = text.size();
  for (size_t at = text.find(kRS); unread != 0 && at != std::string_view::npos;) {
    const size_t next = text.find(kRS, at + 1);
    for (size_t i = 0; i < tags.size() && i < 64; ++i) {
      const std::string_view tag = tags[i];
      if (!(unread >> i & 1) || size - at - 1 < tag.size()) continue;
      // The tags of a group share their front ("PHYSP=", "PHYSI="): the
      // byte in front of the "=" tells them apart first. Tags are a few
      // bytes, so a loop costs less than a call.
      if (tag.size() >= 2 && data[at + tag.size() - 1] != tag[tag.size() - 2]) continue;
      size_t k = 0;
      while (k < tag.size() && data[at + 1 + k] == tag[k]) ++k;
      if (k < tag.size()) continue;
      unread &= ~(uint64_t{1} << i);
      // A tag holds no RS, so its value ends at the next one.
      const size_t begin = at + 1 + tag.size();
      if (begin < size && begin != next)
        values[i] = text.substr(begin, next == std::string_view::npos ? next : next - begin);
    }
    at = next;
  }
}

std::string_view FirstField(std::string_view record, std::string_view tag) {
  constexpr size_t kLeaderLength = 24;
  const size_t hit = FindTagBehindRs(record, tag, kLeaderLength);
  if (hit == std::string_view::npos) return {};
  const size_t begin = hit + 1 + tag.size();
  const size_t end = record.find(kRS, begin);
  return record.substr(begin, end == std::string_view::npos ? end : end - begin);
}

namespace {

// The lower-case form of an ASCII letter; 0 for any other byte.
char LetterCode(char c) {
  if (c >= 'a' && c <= 'z') return c;
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return 0;
}

}  // namespace

bool SubfieldGoesLast(std::string_view field, std::string_view mark) {
  constexpr size_t kIndicators = 2;
  if (mark.size() != 2 || mark[0] != '@') return false;
  const char code = LetterCode(mark[1]);
  if (code == 0) return false;
  for (size_t at = field.find('@', kIndicators); at != std::string_view::npos;
       at = field.find('@', at + 1)) {
    const char existing = at + 1 < field.size() ? LetterCode(field[at + 1]) : 0;
    if (existing == 0 || existing > code) return false;
  }
  return true;
}

void AppendFitted(std::string& out, std::string_view value, size_t width) {
  size_t end = 0;
  while (end < value.size()) {
    size_t len = gbk::CharLen(value, end);
    if (end + len > width) break;
    end += len;
  }
  out.append(value.substr(0, end)).append(width - end, ' ');
}


}  // namespace convert
