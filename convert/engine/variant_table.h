// The variant-character table: simplified heads with their traditional,
// variant and Japanese forms. Generated at build time (tools/
// make_variant_table.py); looked up by the 16-bit code of a GBK character,
// never by searching the row text (臺 is C5 5F, whose trail byte is "_").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace convert {

struct VariantPair {
  uint16_t variant;
  uint16_t head;
};

// Generated data.
extern const std::string_view kVariantRows[];
extern const size_t kVariantRowCount;
extern const VariantPair kVariantPairs[];   // sorted by variant, each listed once
extern const size_t kVariantPairCount;
// One bit for each 16-bit code listed as a variant, by 64-bit word, and the
// number of listed codes in front of each word.
extern const uint64_t kVariantCodeBits[65536 / 64];
extern const uint32_t kVariantCodesBefore[65536 / 64];

class VariantTable {
 public:
  // Each row: "__", the head (2 bytes), 1 or more variant forms (2 bytes each).
  static std::span<const std::string_view> Rows() { return {kVariantRows, kVariantRowCount}; }
  // The head of the first row that lists code as a variant.
  static std::optional<uint16_t> HeadOf(uint16_t code);
  // Each character of text that a row lists as a variant becomes its head.
  static void ReplaceVariantsIn(std::string& text);
};

}  // namespace convert
