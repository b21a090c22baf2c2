// File stamps: a file's last-write time as 14 digits of local time, the form
// in which the project server states the version of each program file; and
// the version stamp files Vers/Update-<type>.txt.
#pragma once

#include <string>
#include <vector>

namespace common {

inline constexpr const char* kMissingFileStamp = "19010101080808";

// "%04d%02d%02d%02d%02d%02d" of the last write in local time; the missing
// stamp when the file is absent.
std::string GetFileStamp(const std::string& path);
// Sets the file's last write from a 14-digit stamp (local time); false for a
// stamp that is not 14 digits or a file that cannot be touched.
bool SetFileStamp(const std::string& path, const std::string& stamp);
// The 14 digits of a server writetime "YYYY-MM-DD HH:MM:SS" (separators
// dropped).
std::string WritetimeToStamp(const std::string& writetime);

// True when the first line of <appDir>/Vers/Update-<type>.txt is not exactly
// stamp (a missing or empty file differs from any non-empty stamp).
bool VersionStampDiffers(const std::string& appDir, const std::string& stamp, const std::string& type);
// Writes stamp and LF as the whole file; a file that cannot be written is
// passed over.
void WriteVersionStamp(const std::string& appDir, const std::string& stamp, const std::string& type);

// Appends the name ("User<vekid>.txt") and last-write stamp of every file
// User/User*.txt of the application folder.
void ListUserFiles(const std::string& appDir, std::vector<std::string>& names,
                   std::vector<std::string>& times);

}  // namespace common
