#include "convert/engine/record_index.h"

#include <algorithm>

#include "convert/engine/record_text.h"

namespace convert {

namespace {

// The run of an item by the first two bytes of its tag: items whose tags
// share them share a run, and few others do.
inline unsigned Bucket(char first, char second) {
  return (static_cast<unsigned char>(first) * 31u + static_cast<unsigned char>(second)) & 0xFFu;
}

}  // namespace

RecordIndex::RecordIndex(std::string_view text) : text_(text) {
  // Gathered in one walk, then counted and placed: the runs come out in
  // text order. An RS with fewer than two bytes behind it begins no key the
  // runs serve (keys of two bytes are searched in the text).
  std::vector<uint32_t> found;
  found.reserve(text.size() / 16 + 16);
  // The runs are laid out in the order their buckets first occur: only the
  // buckets in use are visited.
  uint8_t used[256];
  size_t usedCount = 0;
  for (size_t p = text.find(kRS); p != std::string_view::npos && p + 2 < text.size();
       p = text.find(kRS, p + 1)) {
    found.push_back(static_cast<uint32_t>(p));
    const unsigned b = Bucket(text[p + 1], text[p + 2]);
    if (runLength_[b]++ == 0) used[usedCount++] = static_cast<uint8_t>(b);
  }
  std::array<uint32_t, 256> next;
  uint32_t total = 0;
  for (size_t k = 0; k < usedCount; ++k) {
    runStart_[used[k]] = next[used[k]] = total;
    total += runLength_[used[k]];
  }
  positions_.resize(total);
  for (uint32_t p : found) positions_[next[Bucket(text[p + 1], text[p + 2])]++] = p;
}

size_t RecordIndex::Find(std::string_view key, size_t from) const {
  return FindBefore(key, from, text_.size());
}

size_t RecordIndex::FindIn(std::string_view text, std::string_view key, size_t from) const {
  const size_t offset = static_cast<size_t>(text.data() - text_.data());
  if (from > text.size()) return std::string_view::npos;
  const size_t hit = FindBefore(key, offset + from, offset + text.size());
  return hit == std::string_view::npos ? hit : hit - offset;
}

size_t RecordIndex::FindItemIn(std::string_view text, std::string_view tag, size_t from) const {
  const size_t offset = static_cast<size_t>(text.data() - text_.data());
  if (from > text.size()) return std::string_view::npos;
  const size_t limit = offset + text.size();
  size_t hit;
  if (tag.size() >= 2) {
    hit = FindTagBefore(tag, offset + from, limit);
  } else {
    const char key[2] = {kRS, tag.empty() ? '\0' : tag[0]};
    hit = text_.substr(0, limit).find(std::string_view(key, 1 + tag.size()), offset + from);
  }
  return hit == std::string_view::npos ? hit : hit - offset;
}

size_t RecordIndex::FindBefore(std::string_view key, size_t from, size_t limit) const {
  if (key.size() < 3 || key[0] != kRS) return text_.substr(0, limit).find(key, from);
  return FindTagBefore(key.substr(1), from, limit);
}

size_t RecordIndex::FindTagBefore(std::string_view tag, size_t from, size_t limit) const {
  if (tag.size() + 1 > limit) return std::string_view::npos;
  const unsigned bucket = Bucket(tag[0], tag[1]);
  if (runLength_[bucket] == 0) return std::string_view::npos;
  const uint32_t* const begin = positions_.data() + runStart_[bucket];
  const uint32_t* const end = begin + runLength_[bucket];
  const size_t lastStart = limit - tag.size() - 1;  // a hit must end by limit
  const char* const base = text_.data();
  // The run holds other tags too: the tag is compared byte by byte behind
  // the RS (tags are a few bytes, a loop costs less than a call).
  for (const uint32_t* it = from == 0 ? begin : std::lower_bound(begin, end, from);
       it != end && *it <= lastStart; ++it) {
    const char* const item = base + *it + 1;
    size_t k = 0;
    while (k < tag.size() && item[k] == tag[k]) ++k;
    if (k == tag.size()) return *it;
  }
  return std::string_view::npos;
}

}  // namespace convert
