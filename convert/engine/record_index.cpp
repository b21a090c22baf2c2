#include "convert/engine/record_index.h"

#include <algorithm>

#include "convert/engine/record_text.h"

namespace convert {

RecordIndex::RecordIndex(std::string_view text) : text_(text) {
  // Counted, then placed: the runs come out in text order. An RS at the very
  // end has no byte behind it and begins no key of two bytes or more.
  std::array<uint32_t, 257> counts{};
  for (size_t p = text.find(kRS); p != std::string_view::npos && p + 1 < text.size();
       p = text.find(kRS, p + 1))
    ++counts[static_cast<unsigned char>(text[p + 1])];
  uint32_t total = 0;
  for (size_t b = 0; b < 256; ++b) {
    runStart_[b] = total;
    total += counts[b];
  }
  runStart_[256] = total;
  positions_.resize(total);
  std::array<uint32_t, 256> next{};
  std::copy(runStart_.begin(), runStart_.begin() + 256, next.begin());
  for (size_t p = text.find(kRS); p != std::string_view::npos && p + 1 < text.size();
       p = text.find(kRS, p + 1))
    positions_[next[static_cast<unsigned char>(text[p + 1])]++] = static_cast<uint32_t>(p);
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

size_t RecordIndex::FindBefore(std::string_view key, size_t from, size_t limit) const {
  if (key.size() < 2 || key[0] != kRS) {
    const size_t hit = text_.substr(0, limit).find(key, from);
    return hit;
  }
  if (key.size() > limit) return std::string_view::npos;
  const unsigned char first = static_cast<unsigned char>(key[1]);
  const uint32_t* const data = positions_.data();
  const uint32_t* const end = data + runStart_[first + 1];
  const size_t lastStart = limit - key.size();  // a hit must end by limit
  // The byte behind the first is compared first: most items of a run differ
  // there, and the full comparison is a call.
  const bool longKey = key.size() > 2;
  for (const uint32_t* it = std::lower_bound(data + runStart_[first], end, from); it != end;
       ++it) {
    if (*it > lastStart) break;
    if (longKey && text_[*it + 2] != key[2]) continue;
    if (text_.compare(*it, key.size(), key) == 0) return *it;
  }
  return std::string_view::npos;
}

}  // namespace convert
