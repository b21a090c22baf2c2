#include "convert/engine/variant_table.h"

#include <bit>

#include "platform/text/gbk_chars.h"

namespace convert {

namespace {

// One bit for each 16-bit code listed as a variant: the names of a record
// are looked up character by character and most characters are in no row,
// so one bit answers them without a search. The tables are constant data
// made with the pairs when the program is built: a load of the library
// makes nothing.
bool Listed(uint16_t code) { return kVariantCodeBits[code >> 6] >> (code & 63) & 1; }

// The head of a listed code: the pairs are sorted by variant, each listed
// once, so its pair's index is the number of listed codes below it.
uint16_t ListedHeadOf(uint16_t code) {
  const uint64_t below = kVariantCodeBits[code >> 6] & ((uint64_t{1} << (code & 63)) - 1);
  return kVariantPairs[kVariantCodesBefore[code >> 6] + static_cast<uint32_t>(std::popcount(below))]
      .head;
}

}  // namespace

std::optional<uint16_t> VariantTable::HeadOf(uint16_t code) {
  if (!Listed(code)) return std::nullopt;
  return ListedHeadOf(code);
}

void VariantTable::ReplaceVariantsIn(std::string& text) {
  // A byte that opens no two-byte character (most of a name's bytes are
  // ASCII) is passed over at once.
  char* const data = text.data();
  const size_t size = text.size();
  for (size_t i = 0; i < size;) {
    if (text::CharLength(text, i) == 1) {
      ++i;
      continue;
    }
    const unsigned char lead = static_cast<unsigned char>(data[i]);
    const uint16_t code =
        static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(data[i + 1]));
    if (Listed(code)) {
      const uint16_t head = ListedHeadOf(code);
      data[i] = static_cast<char>(head >> 8);
      data[i + 1] = static_cast<char>(head & 0xFF);
    }
    i += 2;
  }
}

}  // namespace convert
