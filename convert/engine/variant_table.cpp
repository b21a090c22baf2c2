#include "convert/engine/variant_table.h"

#include <array>

namespace convert {

namespace {

// One bit for each 16-bit code listed as a variant: the names of a record
// are looked up character by character and most characters are in no row,
// so one bit answers them without the search.
using CodeBits = std::array<uint64_t, 65536 / 64>;

const CodeBits& ListedVariants() {
  static const CodeBits bits = [] {
    CodeBits b{};
    for (size_t i = 0; i < kVariantPairCount; ++i) {
      const uint16_t code = kVariantPairs[i].variant;
      b[code >> 6] |= uint64_t{1} << (code & 63);
    }
    return b;
  }();
  return bits;
}

}  // namespace

std::optional<uint16_t> VariantTable::HeadOf(uint16_t code) {
  if (!(ListedVariants()[code >> 6] >> (code & 63) & 1)) return std::nullopt;
  // A binary search without branches on the data.
  size_t n = kVariantPairCount;
  const VariantPair* base = kVariantPairs;
  while (n > 1) {
    const size_t half = n / 2;
    base = base[half].variant < code ? base + half : base;
    n -= half;
  }
  // base is the first pair, or the last one below code.
  if (base->variant < code) ++base;
  if (base == kVariantPairs + kVariantPairCount || base->variant != code) return std::nullopt;
  return base->head;
}

}  // namespace convert
