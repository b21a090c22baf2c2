// A temporary application folder for a test: made fresh, removed at the end.
#pragma once

#include <string>

namespace testing_support {

class TempAppDir {
 public:
  // Copies the delivered application folder (build/app without Execute and
  // the programs) when withDelivered is true; otherwise an empty folder with
  // the subfolders the program expects. With a folder name (the disk's
  // UTF-8 form) the application folder is that folder inside the fresh one,
  // and path() ends in that name.
  explicit TempAppDir(bool withDelivered = false, const std::string& folderName = "");
  ~TempAppDir();
  const std::string& path() const { return path_; }
  std::string File(const std::string& relative) const { return path_ + "/" + relative; }
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string root_;   // what is removed at the end
  std::string path_;   // the disk's form (UTF-8)
};

// The built application folder (build/app) with the plug-ins.
std::string BuiltAppDir();

}  // namespace testing_support
