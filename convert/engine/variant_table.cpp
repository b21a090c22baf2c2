#include "convert/engine/variant_table.h"

#include <array>
#include <bit>

#include "platform/text/gbk_chars.h"

namespace convert {

namespace {

// One bit for each 16-bit code listed as a variant: the names of a record
// are looked up character by character and most characters are in no row,
// so one bit answers them without a search. The pairs are sorted by
// variant, each listed once, so a listed code's pair is the one whose index
// is the number of listed codes below it: the count in front of its 64-bit
// word plus the bits set below it in the word.
using CodeBits = std::array<uint64_t, 65536 / 64>;

struct Listing {
  CodeBits bits{};
  std::array<uint32_t, 65536 / 64> before{};
  // False when a variant stands in two pairs or out of order: then the
  // count does not give the pair and the pairs are searched.
  bool counted = true;
};

const Listing& ListedVariants() {
  static const Listing listing = [] {
    Listing l;
    for (size_t i = 0; i < kVariantPairCount; ++i) {
      const uint16_t code = kVariantPairs[i].variant;
      if (i > 0 && kVariantPairs[i - 1].variant >= code) l.counted = false;
      l.bits[code >> 6] |= uint64_t{1} << (code & 63);
    }
    uint32_t count = 0;
    for (size_t w = 0; w < l.bits.size(); ++w) {
      l.before[w] = count;
      count += static_cast<uint32_t>(std::popcount(l.bits[w]));
    }
    return l;
  }();
  return listing;
}

bool Listed(const Listing& listing, uint16_t code) {
  return listing.bits[code >> 6] >> (code & 63) & 1;
}

// The head of the first pair of a listed code.
uint16_t ListedHeadOf(const Listing& listing, uint16_t code) {
  if (listing.counted) {
    const uint64_t below = listing.bits[code >> 6] & ((uint64_t{1} << (code & 63)) - 1);
    return kVariantPairs[listing.before[code >> 6] + static_cast<uint32_t>(std::popcount(below))]
        .head;
  }
  // A binary search without branches on the data: base ends on the first
  // pair, or the last one below code.
  size_t n = kVariantPairCount;
  const VariantPair* base = kVariantPairs;
  while (n > 1) {
    const size_t half = n / 2;
    base = base[half].variant < code ? base + half : base;
    n -= half;
  }
  if (base->variant < code) ++base;
  return base->head;
}

}  // namespace

std::optional<uint16_t> VariantTable::HeadOf(uint16_t code) {
  const Listing& listing = ListedVariants();
  if (!Listed(listing, code)) return std::nullopt;
  return ListedHeadOf(listing, code);
}

void VariantTable::ReplaceVariantsIn(std::string& text) {
  // The table is fetched once for the text; a byte that opens no two-byte
  // character (most of a name's bytes are ASCII) is passed over at once.
  const Listing& listing = ListedVariants();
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
    if (Listed(listing, code)) {
      const uint16_t head = ListedHeadOf(listing, code);
      data[i] = static_cast<char>(head >> 8);
      data[i + 1] = static_cast<char>(head & 0xFF);
    }
    i += 2;
  }
}

}  // namespace convert
