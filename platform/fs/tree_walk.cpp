#include "platform/fs/tree_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/fs/disk_names.h"

namespace fs {
namespace {

class Walk {
 public:
  Walk(TreeVisitor& visitor, dev_t device) : visitor_(visitor), device_(device) {}

  // Takes ownership of fd (an open folder); false when the visitor stopped.
  // path is the folder's GBK text; exact is false when it holds a mark.
  bool Folder(int fd, std::string& path, bool exact) {
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
      ::close(fd);
      return true;
    }
    visitor_.EnterFolder(path);
    bool going = true;
    while (struct dirent* e = ::readdir(dir)) {
      if (!visitor_.KeepGoing()) {
        going = false;
        break;
      }
      const char* name = e->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      unsigned char type = e->d_type;
      if (type == DT_UNKNOWN) {
        struct stat st;
        if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
      }
      std::optional<std::string> named = FromDisk(name);
      const std::string shown = named ? *named : FromDiskMarked(name);
      if (type == DT_REG) {
        visitor_.SeeFile(path, shown, exact && named.has_value());
      } else if (type == DT_DIR) {
        int sub = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) continue;   // unreadable: passed over
        struct stat st;
        if (::fstat(sub, &st) != 0 || st.st_dev != device_) {
          ::close(sub);          // another file system mounted here
          continue;
        }
        size_t keep = path.size();
        path.append(shown).push_back('/');
        going = Folder(sub, path, exact && named.has_value());
        path.resize(keep);
        if (!going) break;
      }
    }
    ::closedir(dir);
    return going;
  }

 private:
  TreeVisitor& visitor_;
  dev_t device_;
};

}  // namespace

bool WalkTree(const std::string& root, TreeVisitor& visitor) {
  int fd = ::open(ToDisk(root).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return true;
  }
  std::string path = root;
  if (path.empty() || path.back() != '/') path.push_back('/');
  return Walk(visitor, st.st_dev).Folder(fd, path, true);
}

}  // namespace fs
