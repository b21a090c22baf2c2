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
#include "platform/text/byte_blocks.h"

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

namespace {

uint32_t WordAt(const char* p) {
  uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

}  // namespace

void ItemViews(std::string_view text, std::span<const std::string_view> tags,
               std::span<std::string_view> values) {
  std::fill(values.begin(), values.end(), kEnd);
  const size_t count = std::min<size_t>(tags.size(), 64);
  // The first item of a tag decides, even when its value is empty.
  uint64_t unread = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
  // A tag of four bytes or more is told by its last four bytes first (the
  // tags of a group share their front: "PHYSP=", "PHYSI="), then by its
  // first four, each read as one word.
  uint32_t back[64], front[64];
  for (size_t i = 0; i < count; ++i) {
    if (tags[i].size() < 4) continue;
    back[i] = WordAt(tags[i].data() + tags[i].size() - 4);
    front[i] = WordAt(tags[i].data());
  }
  const char* const data = text.data();
  const size_t size = text.size();
  // The RS bytes are found by blocks of 16 in one walk (a search call for
  // each item would cost more); each item is read once the RS behind it,
  // where its value ends, is found (the last one: at the end).
  constexpr size_t kBlock = text::kByteBlock;
  unsigned bits = 0;
  size_t block = 0, ahead = 0;
  for (size_t at = std::string_view::npos;;) {
    while (bits == 0 && ahead < size) {
      block = ahead;
      bits = text::BytesEqualWithin(data + ahead, size - ahead, kRS);
      ahead += kBlock;
    }
    size_t next = std::string_view::npos;
    if (bits != 0) {
      next = block + static_cast<size_t>(__builtin_ctz(bits));
      bits &= bits - 1;
    }
    for (uint64_t left = at == std::string_view::npos ? 0 : unread; left != 0; left &= left - 1) {
      const size_t i = static_cast<size_t>(__builtin_ctzll(left));
      const std::string_view tag = tags[i];
      const size_t n = tag.size();
      if (size - at - 1 < n) continue;
      const char* const item = data + at + 1;
      if (n >= 4) {
        if (WordAt(item + n - 4) != back[i] || WordAt(item) != front[i]) continue;
        size_t k = 4;
        while (k + 4 < n && item[k] == tag[k]) ++k;
        if (k + 4 < n) continue;
      } else {
        size_t k = 0;
        while (k < n && item[k] == tag[k]) ++k;
        if (k < n) continue;
      }
      unread &= ~(uint64_t{1} << i);
      // A tag holds no RS, so its value ends at the next one.
      const size_t begin = at + 1 + n;
      if (begin < size && begin != next)
        values[i] = text.substr(begin, next == std::string_view::npos ? next : next - begin);
    }
    if (next == std::string_view::npos || unread == 0) return;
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
