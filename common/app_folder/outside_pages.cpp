/*
 * Reads the page file anew on each call; a missing file gives an empty text, and when a key is
 * repeated its last line wins.
 */
#include "common/app_folder/outside_pages.h"

#include "common/pieces.h"
#include "platform/fs/fs.h"

namespace common {

std::string OutsidePage(const std::string& appDir, const std::string& key) {
  auto lines = fs::ReadLines(fs::Join(appDir, "Control/Pages.txt"));
  std::string value;
  if (!lines) return value;
  for (const auto& line : *lines)
    if (common::GetCharField(line, '\t', 0) == key) value = common::GetCharField(line, '\t', 1);
  return value;
}

}  // namespace common
