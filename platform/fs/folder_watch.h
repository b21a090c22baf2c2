// A change watch on one folder: tells with one non-blocking call whether
// anything in it may have changed since the last look (a file written,
// truncated or given other attributes, created, deleted, or renamed in or
// out) and whether the path still leads to the same folder (no folder on
// the way renamed, removed or replaced; a change of the permissions of a
// folder above it is not seen).
//
// Where no such watch can be had, Watching() is false and the caller looks
// at the files itself: no kernel support or no descriptors left, a relative
// path or one through a symbolic link (a link could be pointed elsewhere
// unseen), or a network or user-space file system (changes made by other
// machines are not reported there).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fs {

class FolderWatch {
 public:
  // Starts watching dir; the watch is in place before the constructor
  // returns, so whatever the caller reads afterwards is covered.
  explicit FolderWatch(const std::string& dir);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  bool Watching() const { return fd_ >= 0; }
  // True when the watch is on and has seen nothing since the last call (or
  // since it began). Reading drains what it saw. When the folder's path may
  // lead elsewhere now, or events were lost, the watch stops (Watching()
  // turns false) and a new one must be made.
  bool Quiet();

 private:
  void Stop();

  int fd_ = -1;
  // An epoll set holding fd_: tells without reading whether fd_ has events.
  int readyFd_ = -1;
  int folderWd_ = -1;
  // Each folder on the way with the name of the next step from it.
  std::vector<std::pair<int, std::string>> steps_;
};

// True when every change to what path names shows in the watch of its
// folder: there is nothing there yet, or a regular file with no other name
// (not a link to a file elsewhere, not a file also written under another
// name in another folder).
bool WatchCovers(const std::string& path);

}  // namespace fs
