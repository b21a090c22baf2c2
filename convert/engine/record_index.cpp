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
  if (key.size() < 2 || key[0] != kRS) return text_.find(key, from);
  const unsigned char first = static_cast<unsigned char>(key[1]);
  auto begin = positions_.begin() + runStart_[first];
  auto end = positions_.begin() + runStart_[first + 1];
  // The byte behind the first is compared first: most items of a run differ
  // there, and the full comparison is a call.
  const bool longKey = key.size() > 2;
  for (auto it = std::lower_bound(begin, end, from); it != end; ++it) {
    if (longKey && (*it + 2 >= text_.size() || text_[*it + 2] != key[2])) continue;
    if (text_.compare(*it, key.size(), key) == 0) return *it;
  }
  return std::string_view::npos;
}

}  // namespace convert
