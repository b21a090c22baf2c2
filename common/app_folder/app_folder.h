// The application folder: decided once at start, every file of the system
// is named from it.
#pragma once

#include <string>
#include <string_view>

namespace common {

class AppFolder {
 public:
  AppFolder() = default;
  explicit AppFolder(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  // A file of the folder by its relative name ("Storage/Nii-Text.txt").
  std::string File(std::string_view relative) const;

 private:
  std::string path_;
};

}  // namespace common
