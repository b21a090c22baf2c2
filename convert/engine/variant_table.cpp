#include "convert/engine/variant_table.h"

namespace convert {

std::optional<uint16_t> VariantTable::HeadOf(uint16_t code) {
  // A binary search without branches on the data: the names of a record
  // are looked up character by character, most of them in no row.
  size_t n = kVariantPairCount;
  if (n == 0) return std::nullopt;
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
