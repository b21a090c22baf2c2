// The site's list files as this library has read them. A list is read again
// only when its file has changed since (size, write or change time), so a
// batch of conversions in one load of the library reads each list once; an
// edited list is read again at the next conversion.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace convert {

using ListEntries = std::vector<std::string>;

// The non-empty lines of a list file, line ends (LF or CR LF) removed;
// nullptr when the file cannot be read.
std::shared_ptr<const ListEntries> ReadListEntries(const std::string& path);

}  // namespace convert
