/*
 * Joins a relative name to the stored folder path without checking that the file exists.
 */
#include "common/app_folder/app_folder.h"

#include "platform/fs/fs.h"

namespace common {

std::string AppFolder::File(std::string_view relative) const { return fs::Join(path_, std::string(relative)); }

}  // namespace common
