// The folding table of ToHalfWidth: double-byte GBK signs, digits and Latin
// letters with the one-byte character each becomes (77 entries).
#pragma once

#include <cstdint>
#include <map>

namespace convert {

// Key: lead byte * 256 + trail byte.
const std::map<uint16_t, char>& HalfWidthTable();

}  // namespace convert
