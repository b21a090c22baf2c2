// The punctuation groups: each ISBD mark with its spacings and its half- and
// full-width forms, in the order in which the operations try them.
#pragma once

#include <string>
#include <vector>

namespace convert {

struct PunctuationGroup {
  std::string key;                    // the half-width mark: ";", "--", "||"
  std::vector<std::string> variants;  // spaced and full-width forms first
};

// The 8 groups in table order (76 variants in all), made once.
const std::vector<PunctuationGroup>& StandardPunctuationGroups();

}  // namespace convert
