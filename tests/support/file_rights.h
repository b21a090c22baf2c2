// Files as a user without special rights sees them, for a test that runs
// as root: while a FileRightsOfOwner lives, the calling thread obeys the
// permission bits of files and folders (root's rights to override them are
// put aside and taken back at the end).
#pragma once

namespace testing_support {

class FileRightsOfOwner {
 public:
  FileRightsOfOwner();
  ~FileRightsOfOwner();
  FileRightsOfOwner(const FileRightsOfOwner&) = delete;
  FileRightsOfOwner& operator=(const FileRightsOfOwner&) = delete;

 private:
  bool changed_ = false;
};

}  // namespace testing_support
