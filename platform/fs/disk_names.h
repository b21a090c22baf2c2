// File names inside the program are GBK text like every other text; the
// disk names files in UTF-8. Every call that hands a name to the system
// converts it on the way out, and every name read from the system (folder
// listings, the working folder, mount points, the command line) is
// converted back on the way in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fs {

// The disk's form of a GBK name.
std::string ToDisk(std::string_view name);
// The GBK form of a name read from the disk; nullopt when a character of it
// has none (such a name cannot be written in the program's text).
std::optional<std::string> FromDisk(std::string_view diskName);
// The GBK form for showing only: each character without one becomes the
// replacement mark. The result names no file when the name had such a
// character.
std::string FromDiskMarked(std::string_view diskName);

}  // namespace fs
