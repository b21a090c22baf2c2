// The escapes by which NII texts carry a character by its Unicode number
// ("◆U00E9" and two closing bytes), with the GBK character for each.
#pragma once

#include <span>
#include <string_view>

namespace convert {

struct UnicodeEscape {
  std::string_view key;  // "U" and four upper-case hexadecimal digits
  std::string_view gbk;  // the 2-byte GBK character
};

// The 127 rows: constant data, made when the program is built.
std::span<const UnicodeEscape> StandardUnicodeEscapes();

}  // namespace convert
