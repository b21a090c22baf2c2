// The marks of the record texts: an NII lookup that finds nothing answers
// kEnd; RS opens an item or a field, FS and ESC end a record and a warning.
#pragma once

#include <string_view>

#include "platform/text/gbk_chars.h"

namespace convert {

inline constexpr std::string_view kEnd = "_END_";
using text::kESC;
using text::kFS;
using text::kRS;

}  // namespace convert
