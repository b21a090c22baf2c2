#include "platform/fs/folder_watch.h"

#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/fs/disk_names.h"

namespace fs {
namespace {

// What changes a folder's content or what a reader of its files gets.
constexpr uint32_t kFolderEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                   IN_ONLYDIR;
// What may make the next step of the path lead elsewhere. No attribute
// changes: asking for those makes the kernel mark every entry of the folder
// it knows, which in a large folder (/tmp) takes tens of milliseconds.
constexpr uint32_t kStepEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                 IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// File systems whose changes made elsewhere never reach the watch.
bool IsRemoteOrUserSpace(const std::string& dir) {
  struct statfs info;
  if (::statfs(dir.c_str(), &info) != 0) return true;
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kernel AFS
    case 0x73757245:  // Coda
    case 0x564C:      // NCP
    case 0x01161970:  // GFS2
    case 0x7461636F:  // OCFS2
    case 0x0BD00BD0:  // Lustre
      return true;
    default:
      return false;
  }
}

// The names on an absolute path without "." or ".." steps; false for any
// other path.
bool PlainSteps(const std::string& dir, std::vector<std::string>& names) {
  if (dir.empty() || dir[0] != '/') return false;
  size_t start = 1;
  while (start <= dir.size()) {
    size_t end = dir.find('/', start);
    if (end == std::string::npos) end = dir.size();
    std::string name = dir.substr(start, end - start);
    if (name == "." || name == "..") return false;
    if (!name.empty()) names.push_back(std::move(name));
    start = end + 1;
  }
  return true;
}

// True when no step of the path (absolute, without "." or ".." or doubled
// slashes) is a symbolic link.
bool FreeOfLinks(const std::string& lexical) {
  char* real = ::realpath(lexical.c_str(), nullptr);
  if (real == nullptr) return false;
  const bool same = lexical == real;
  std::free(real);
  return same;
}

}  // namespace

FolderWatch::FolderWatch(const std::string& dir) {
  std::vector<std::string> names;
  if (!PlainSteps(ToDisk(dir), names)) return;
  std::string path = "/";
  for (const std::string& name : names) {
    if (path.size() > 1) path.push_back('/');
    path.append(name);
  }
  // Checked before the watches are made (closing a watch can wait for the
  // kernel) and again once they are in place: a link put on the way after
  // that is an event.
  if (!FreeOfLinks(path) || IsRemoteOrUserSpace(path)) return;
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  std::string step = "/";
  for (const std::string& name : names) {
    const int wd = ::inotify_add_watch(fd_, step.c_str(), kStepEvents);
    if (wd < 0) {
      Stop();
      return;
    }
    steps_.emplace_back(wd, name);
    if (step.size() > 1) step.push_back('/');
    step.append(name);
  }
  folderWd_ = ::inotify_add_watch(fd_, path.c_str(), kFolderEvents);
  if (folderWd_ < 0 || !FreeOfLinks(path)) {
    Stop();
    return;
  }
  // The kernel marks the descriptor ready in the same call that queues an
  // event, so an empty ready list means nothing was queued before the look;
  // asking the ready list costs about half of a read that finds nothing.
  readyFd_ = ::epoll_create1(EPOLL_CLOEXEC);
  struct epoll_event interest {};
  interest.events = EPOLLIN;
  if (readyFd_ < 0 || ::epoll_ctl(readyFd_, EPOLL_CTL_ADD, fd_, &interest) != 0) Stop();
}

FolderWatch::~FolderWatch() { Stop(); }

void FolderWatch::Stop() {
  if (readyFd_ >= 0) ::close(readyFd_);
  if (fd_ >= 0) ::close(fd_);
  readyFd_ = -1;
  fd_ = -1;
  folderWd_ = -1;
  steps_.clear();
}

bool FolderWatch::Quiet() {
  if (fd_ < 0) return false;
  struct epoll_event ready;
  if (::epoll_wait(readyFd_, &ready, 1, 0) == 0) return true;
  bool quiet = true;
  alignas(struct inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return quiet;
    if (got <= 0) {
      Stop();
      return false;
    }
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
      const bool lost = (event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_UNMOUNT)) != 0;
      const bool self = (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF)) != 0;
      if (lost || self) {
        Stop();
        return false;
      }
      if (event->wd == folderWd_) {
        quiet = false;
        continue;
      }
      // A step folder: only its entry that the path goes through matters.
      for (const auto& [wd, name] : steps_) {
        if (wd == event->wd && event->len > 0 && name == event->name) {
          Stop();
          return false;
        }
      }
    }
  }
}

bool WatchCovers(const std::string& path) {
  struct stat st;
  if (::lstat(ToDisk(path).c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

}  // namespace fs
