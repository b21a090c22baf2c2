// The NII client's files under the application folder: Storage/Nii-Login.txt
// (the day's session handle) and Storage/Nii-Text.txt (the detail text of the
// last search of a type S user). Both are made readable by their owner only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nii {

// Today's local date as "%Y%m%d".
std::string TodayStamp();

// The handle written on day today; the empty text for a handle of another
// day; nullopt when the file cannot be read.
std::optional<std::string> LoadNiiHandle(const std::string& appDir, std::string_view today);

// "<today><handle>" + LF, replacing the file whole.
bool WriteNiiLogin(const std::string& appDir, std::string_view today, std::string_view handle);

// The detail text in the two-letter code + LF, replacing the file whole.
bool WriteNiiText(const std::string& appDir, std::string_view detailText);

// Writes through a temporary file and a rename into a file that no one but
// its owner can read, also while it is being made.
bool WriteOwnerOnlyFile(const std::string& path, const std::string& bytes);

}  // namespace nii
