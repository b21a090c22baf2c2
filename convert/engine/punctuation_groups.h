// The punctuation groups: each ISBD mark with its spacings and its half- and
// full-width forms, in the order in which the operations try them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace convert {

struct PunctuationGroup {
  std::string_view key;                        // the half-width mark: ";", "--", "||"
  std::span<const std::string_view> variants;  // spaced and full-width forms first
  // For each variant, the shortest variant of the group its bytes hold
  // (itself when none): where that one's bytes stand nowhere in a text, the
  // variant cannot stand there either. Empty when not worked out.
  std::span<const uint8_t> cores = {};
};

// The 8 groups in table order (76 variants in all): constant data, worked
// out when the program is built.
std::span<const PunctuationGroup> StandardPunctuationGroups();

}  // namespace convert
