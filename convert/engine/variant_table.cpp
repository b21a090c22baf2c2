#include "convert/engine/variant_table.h"

#include <algorithm>

namespace convert {

std::optional<uint16_t> VariantTable::HeadOf(uint16_t code) {
  const VariantPair* end = kVariantPairs + kVariantPairCount;
  const VariantPair* it = std::lower_bound(
      kVariantPairs, end, code, [](const VariantPair& p, uint16_t c) { return p.variant < c; });
  if (it == end || it->variant != code) return std::nullopt;
  return it->head;
}

}  // namespace convert
