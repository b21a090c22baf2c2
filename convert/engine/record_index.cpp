#include "convert/engine/record_index.h"

#include <algorithm>
#include <cstring>

#include "convert/engine/record_text.h"
#include "platform/text/byte_blocks.h"

namespace convert {

namespace {

// The run of an item by the first three bytes of its tag: items whose tags
// share them share a run, and few others do (close items, which all begin
// with "</", are told apart by the byte behind).
inline unsigned Bucket(const char* tag) {
  const unsigned a = static_cast<unsigned char>(tag[0]);
  const unsigned b = static_cast<unsigned char>(tag[1]);
  const unsigned c = static_cast<unsigned char>(tag[2]);
  return (a * 961u + b * 31u + c) & 0xFFu;
}

// The index is gathered by blocks of 16 bytes: the items are a few dozen
// bytes, so a search call for each RS would cost more than the walk.
constexpr size_t kBlock = text::kByteBlock;

}  // namespace

RecordIndex::RecordIndex(std::string_view text) : text_(text) {
  // The RS positions are gathered and bucketed in one walk, then counted
  // and placed: the runs come out in text order. An RS with fewer than three
  // bytes behind it begins no key the runs serve (shorter keys are searched
  // in the text), so the walk stops short of the last three bytes.
  // Records of usual size are gathered on the stack.
  uint32_t local[kLocalPositions];
  uint8_t localBuckets[kLocalPositions];
  std::vector<uint32_t> more;
  std::vector<uint8_t> moreBuckets;
  uint32_t* found = local;
  uint8_t* buckets = localBuckets;
  size_t count = 0, room = kLocalPositions;
  // The runs are laid out in the order their buckets first occur: only the
  // buckets in use are visited.
  uint8_t used[256];
  size_t usedCount = 0;
  const char* const base = text.data();
  const size_t reach = text.size() > 3 ? text.size() - 3 : 0;
  for (size_t p = 0; p < reach; p += kBlock) {
    // The last block is read from a copy: the walk reads nothing past reach.
    unsigned bits = text::BytesEqualWithin(base + p, reach - p, kRS);
    if (bits == 0) continue;
    if (count + kBlock > room) {
      // A long record: the rest goes to the heap.
      room *= 2;
      if (found == local) {
        more.assign(local, local + count);
        moreBuckets.assign(localBuckets, localBuckets + count);
      }
      more.resize(room);
      moreBuckets.resize(room);
      found = more.data();
      buckets = moreBuckets.data();
    }
    for (; bits != 0; bits &= bits - 1) {
      const size_t at = p + static_cast<size_t>(__builtin_ctz(bits));
      const unsigned b = Bucket(base + at + 1);
      found[count] = static_cast<uint32_t>(at);
      buckets[count++] = static_cast<uint8_t>(b);
      if (runLength_[b]++ == 0) used[usedCount++] = static_cast<uint8_t>(b);
    }
  }
  std::array<uint32_t, 256> next;
  uint32_t total = 0;
  for (size_t k = 0; k < usedCount; ++k) {
    runStart_[used[k]] = next[used[k]] = total;
    total += runLength_[used[k]];
  }
  uint32_t* placed = localPositions_.data();
  if (total > localPositions_.size()) {
    morePositions_.resize(total);
    placed = morePositions_.data();
  }
  positions_ = placed;
  for (size_t i = 0; i < count; ++i) placed[next[buckets[i]]++] = found[i];
}

size_t RecordIndex::FindIn(std::string_view text, std::string_view key, size_t from) const {
  const size_t offset = static_cast<size_t>(text.data() - text_.data());
  if (from > text.size()) return std::string_view::npos;
  const size_t hit = FindBefore(key, offset + from, offset + text.size());
  return hit == std::string_view::npos ? hit : hit - offset;
}

size_t RecordIndex::FindShortItemIn(std::string_view text, std::string_view tag,
                                    size_t from) const {
  const size_t offset = static_cast<size_t>(text.data() - text_.data());
  if (from > text.size()) return std::string_view::npos;
  char key[3] = {kRS};
  std::copy(tag.begin(), tag.end(), key + 1);
  const size_t hit = text_.substr(0, offset + text.size())
                         .find(std::string_view(key, 1 + tag.size()), offset + from);
  return hit == std::string_view::npos ? hit : hit - offset;
}

size_t RecordIndex::FindBefore(std::string_view key, size_t from, size_t limit) const {
  if (key.size() < 4 || key[0] != kRS) return text_.substr(0, limit).find(key, from);
  return FindTagBefore(key.substr(1), from, limit);
}

size_t RecordIndex::FindTagBefore(std::string_view tag, size_t from, size_t limit) const {
  if (tag.size() + 1 > limit) return std::string_view::npos;
  const unsigned bucket = Bucket(tag.data());
  if (runLength_[bucket] == 0) return std::string_view::npos;
  const uint32_t* const begin = positions_ + runStart_[bucket];
  const uint32_t* const end = begin + runLength_[bucket];
  const size_t lastStart = limit - tag.size() - 1;  // a hit must end by limit
  const char* const base = text_.data();
  const uint32_t* it = from == 0 ? begin : std::lower_bound(begin, end, from);
  // The run holds other tags too. A tag of four bytes or more is told first
  // by its first four bytes, read as one word (a hit ends by limit, so
  // they lie inside the text), then byte by byte (tags are a few bytes, a
  // loop costs less than a call).
  if (tag.size() >= 4) {
    uint32_t head;
    std::memcpy(&head, tag.data(), 4);
    for (; it != end && *it <= lastStart; ++it) {
      const char* const item = base + *it + 1;
      uint32_t word;
      std::memcpy(&word, item, 4);
      if (word != head) continue;
      size_t k = 4;
      while (k < tag.size() && item[k] == tag[k]) ++k;
      if (k == tag.size()) return *it;
    }
    return std::string_view::npos;
  }
  for (; it != end && *it <= lastStart; ++it) {
    const char* const item = base + *it + 1;
    size_t k = 0;
    while (k < tag.size() && item[k] == tag[k]) ++k;
    if (k == tag.size()) return *it;
  }
  return std::string_view::npos;
}

}  // namespace convert
