/*
 * Keeps a setting that begins with "/" and joins any other to the application folder.
 */
#include "catalog/save_path.h"

#include "platform/fs/fs.h"

namespace catalog {

std::string SavePath(const std::string& appDir, const std::string& setting) {
  if (!setting.empty() && setting[0] == '/') return setting;
  return fs::Join(appDir, setting);
}

}  // namespace catalog
