#include "convert/series/builder_support.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <vector>

#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_index.h"

namespace convert {

namespace {

// Where RS + tag first stands in text at or behind from (npos: nowhere): the
// RS bytes are found with memchr and the tag compared in place. RS is never
// a trail byte, so every hit begins a character.
size_t FindTagBehindRs(std::string_view text, std::string_view tag, size_t from) {
  const char* const data = text.data();
  const size_t size = text.size();
  for (size_t at = from; at < size;) {
    const void* rs = std::memchr(data + at, kRS, size - at);
    if (!rs) break;
    at = static_cast<size_t>(static_cast<const char*>(rs) - data);
    if (size - at - 1 >= tag.size()) {
      size_t i = 0;
      while (i < tag.size() && data[at + 1 + i] == tag[i]) ++i;
      if (i == tag.size()) return at;
    }
    ++at;
  }
  return std::string_view::npos;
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
  // the first close item behind it (or to the end without one).
  const size_t begin = hit + 1 + open.size();
  const size_t end = find(close, begin);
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

// Whether the bytes of a group's variants may stand in text, looking at the
// variants that are their own cores only (all of them when the group has no
// cores worked out).
bool GroupMayStand(const PunctuationGroup& group, std::string_view text) {
  const bool cored = group.cores.size() == group.variants.size();
  for (size_t v = 0; v < group.variants.size(); ++v) {
    if (cored && group.cores[v] != v) continue;
    const std::string_view variant = group.variants[v];
    if (variant.empty()) return true;
    const size_t at = text.find(variant.front());
    if (at == std::string_view::npos) continue;
    if (variant.size() == 1 || text.find(variant, at) != std::string_view::npos) return true;
  }
  return false;
}

// Whether bytes (not empty) occur in text. The cores begin with bytes that
// are rare in titles (a full-width lead byte, a mark), so the hits of the
// first byte are jumped to with memchr and only they are compared.
bool HoldsBytes(std::string_view text, std::string_view bytes) {
  if (bytes.size() > text.size()) return false;
  const char* at = text.data();
  const char* const last = text.data() + (text.size() - bytes.size());
  while (at <= last) {
    const void* hit = std::memchr(at, bytes.front(), static_cast<size_t>(last - at) + 1);
    if (!hit) return false;
    at = static_cast<const char*>(hit);
    size_t k = 1;
    while (k < bytes.size() && at[k] == bytes[k]) ++k;
    if (k == bytes.size()) return true;
    ++at;
  }
  return false;
}

// The standard groups' cores, worked out once per loaded library: each
// check searches only those, found by the first byte of the key.
struct StandardCores {
  static constexpr size_t kMostCores = 8;
  struct Group {
    std::string_view key;
    std::string_view cores[kMostCores];
    size_t count = 0;
    bool complete = true;  // false when the group has more cores than room
  };
  std::span<const PunctuationGroup> groups;
  std::vector<Group> table;
  int8_t byFirstByte[256];  // -1: no key begins with the byte; -2: several do

  StandardCores() : groups(StandardPunctuationGroups()) {
    std::fill(std::begin(byFirstByte), std::end(byFirstByte), int8_t{-1});
    table.resize(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
      const PunctuationGroup& group = groups[g];
      Group& entry = table[g];
      entry.key = group.key;
      const bool cored = group.cores.size() == group.variants.size();
      for (size_t v = 0; v < group.variants.size(); ++v) {
        if (cored && group.cores[v] != v) continue;
        if (entry.count == kMostCores || group.variants[v].empty()) {
          entry.complete = false;
          break;
        }
        entry.cores[entry.count++] = group.variants[v];
      }
      int8_t& slot = byFirstByte[group.key.empty() ? 0 : static_cast<unsigned char>(group.key[0])];
      slot = (slot == -1 && !group.key.empty() && g < 128) ? static_cast<int8_t>(g) : int8_t{-2};
    }
  }
};

const StandardCores& Cores() {
  static const StandardCores cores;
  return cores;
}

}  // namespace

bool MayHoldPunctuation(const ConversionState& state, std::string_view text,
                        std::string_view key) {
  if (!key.empty()) {
    const StandardCores& standard = Cores();
    if (state.punctuationGroups.data() == standard.groups.data() &&
        state.punctuationGroups.size() == standard.groups.size()) {
      const int8_t g = standard.byFirstByte[static_cast<unsigned char>(key[0])];
      if (g == -1) return false;
      if (g >= 0) {
        const StandardCores::Group& entry = standard.table[static_cast<size_t>(g)];
        if (entry.key != key) return false;
        if (entry.complete) {
          for (size_t c = 0; c < entry.count; ++c) {
            const std::string_view core = entry.cores[c];
            if (HoldsBytes(text, core)) return true;
          }
          return false;
        }
      }
    }
  }
  for (const PunctuationGroup& group : state.punctuationGroups) {
    if (group.key == key) return GroupMayStand(group, text);
  }
  return false;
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
