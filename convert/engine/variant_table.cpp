#include "convert/engine/variant_table.h"

#include <array>

#include "platform/text/gbk_chars.h"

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

// The head of a listed variant (its bit is set), by a binary search without
// branches on the data.
std::optional<uint16_t> ListedHeadOf(uint16_t code) {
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

bool Listed(const CodeBits& bits, uint16_t code) { return bits[code >> 6] >> (code & 63) & 1; }

}  // namespace

std::optional<uint16_t> VariantTable::HeadOf(uint16_t code) {
  if (!Listed(ListedVariants(), code)) return std::nullopt;
  return ListedHeadOf(code);
}

void VariantTable::ReplaceVariantsIn(std::string& text) {
  // The table is fetched once for the text; a byte that opens no two-byte
  // character (most of a name's bytes are ASCII) is passed over at once.
  const CodeBits& bits = ListedVariants();
  char* const data = text.data();
  const size_t size = text.size();
  for (size_t i = 0; i < size;) {
    const unsigned char lead = static_cast<unsigned char>(data[i]);
    if (!text::IsLeadByte(lead) || i + 1 >= size ||
        !text::IsTrailByte(static_cast<unsigned char>(data[i + 1]))) {
      ++i;
      continue;
    }
    const uint16_t code =
        static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(data[i + 1]));
    if (Listed(bits, code)) {
      if (const auto head = ListedHeadOf(code)) {
        data[i] = static_cast<char>(*head >> 8);
        data[i + 1] = static_cast<char>(*head & 0xFF);
      }
    }
    i += 2;
  }
}

}  // namespace convert
