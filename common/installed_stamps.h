// The stamps of the program files that this installation put in place
// itself (the start-up update, the launcher's swap), kept in
// Vers/Installed-File.txt beside the version stamps: one line per file, its
// path relative to the application folder, TAB, its stamp. A file's
// modification time is no version (a copy that did not keep it, a restore,
// a local edit or a clock set ahead all change it); this record is what a
// signed file sent again is compared with, so that none can take the place
// of a newer one this program installed.
#pragma once

#include <string>

namespace common {

// The stamp recorded for relative ("Config/Help.txt"); empty when this
// program never put that file in place.
std::string InstalledStamp(const std::string& appDir, const std::string& relative);
// Records stamp for relative, replacing an earlier one; false when the
// record cannot be written.
bool RecordInstalledStamp(const std::string& appDir, const std::string& relative, const std::string& stamp);

}  // namespace common
