// A walk over one file system's folder tree, for searches that must not be
// led astray: symbolic links are neither entered nor reported, folders on
// other file systems (mounts below the root) are passed over, and so are
// folders that cannot be read.
#pragma once

#include <string>

namespace fs {

class TreeVisitor {
 public:
  virtual ~TreeVisitor() = default;
  // Asked before every entry; false ends the walk at once.
  virtual bool KeepGoing() = 0;
  // A folder about to be read; path ends in '/'.
  virtual void EnterFolder(const std::string& path) = 0;
  // A regular file of the folder (folder ends in '/'). Paths and names are
  // GBK; where the disk's name of a folder or file has a character without
  // a GBK form, the replacement mark stands for it and exact is false: the
  // text is for showing and names no file.
  virtual void SeeFile(const std::string& folder, const std::string& name, bool exact) = 0;
};

// Walks root and every folder below it depth first, a sub-folder as soon as
// it is met. Answers false when the visitor ended the walk, true when the
// whole tree was walked (an unreadable root counts as walked).
bool WalkTree(const std::string& root, TreeVisitor& visitor);

}  // namespace fs
