// The marks of the record texts: an NII lookup that finds nothing answers
// kEnd; RS opens an item or a field, FS and ESC end a record and a warning.
#pragma once

#include <string_view>

namespace convert {

inline constexpr std::string_view kEnd = "_END_";
inline constexpr char kRS = 0x1E;
inline constexpr char kFS = 0x1C;
inline constexpr char kESC = 0x1B;

}  // namespace convert
