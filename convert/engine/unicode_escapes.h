// The escapes by which NII texts carry a character by its Unicode number
// ("◆U00E9" and two closing bytes), with the GBK character for each.
#pragma once

#include <string>
#include <vector>

namespace convert {

struct UnicodeEscape {
  std::string key;   // "U" and four upper-case hexadecimal digits
  std::string gbk;   // the 2-byte GBK character
};

// The 127 rows.
const std::vector<UnicodeEscape>& StandardUnicodeEscapes();

}  // namespace convert
