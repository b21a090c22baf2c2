// Where a save setting (SaveISOsm, SaveISOgf, SaveDBSsm) points: an absolute
// path as it is, a relative one counted from the application folder.
#pragma once

#include <string>

namespace catalog {

std::string SavePath(const std::string& appDir, const std::string& setting);

}  // namespace catalog
