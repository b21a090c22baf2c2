// The punctuation groups: each ISBD mark with its spacings and its half- and
// full-width forms, in the order in which the operations try them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace convert {

struct PunctuationGroup {
  std::string key;                    // the half-width mark: ";", "--", "||"
  std::vector<std::string> variants;  // spaced and full-width forms first
  // For each variant, the shortest variant of the group its bytes hold
  // (itself when none): where that one's bytes stand nowhere in a text, the
  // variant cannot stand there either. Empty when not worked out.
  std::vector<uint8_t> cores = {};
};

// The 8 groups in table order (76 variants in all), made once.
const std::vector<PunctuationGroup>& StandardPunctuationGroups();

}  // namespace convert
