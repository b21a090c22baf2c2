// The site's list files as this library has read them. A list is read again
// only when its file has changed since (size, write or change time), so a
// batch of conversions in one load of the library reads each list once; an
// edited list is read again at the next conversion.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace convert {

using ListEntries = std::vector<std::string>;

// The non-empty lines of a list file, line ends (LF or CR LF) removed;
// nullptr when the file cannot be read.
std::shared_ptr<const ListEntries> ReadListEntries(const std::string& path);

struct WatchedListFolder;
// The entries of each file of a folder by name.
using KnownLists = std::vector<std::pair<std::string, std::shared_ptr<const ListEntries>>>;

// One conversion's look at the list files of one folder. The folder's
// change watch is asked once, when the look begins: while it has seen
// nothing since, the entries read before are served as they are, without
// touching the files. After any change, or where no watch can be had, each
// file is read as ReadListEntries reads it.
class ListFolderLook {
 public:
  explicit ListFolderLook(const std::string& folder);
  // The entries of <folder>/<name>; nullptr when it cannot be read.
  std::shared_ptr<const ListEntries> Read(std::string_view name);

  // What the watch vouched for when the look began (nullptr when nothing):
  // never changed once made, so the same object at a later look means the
  // same entries for every name it holds.
  const std::shared_ptr<const KnownLists>& Vouched() const { return known_; }
  // True when every read of this look so far was served from Vouched().
  bool AllReadsVouched() const { return vouchedReads_ == reads_; }

 private:
  std::shared_ptr<WatchedListFolder> watched_;
  // What the folder's watch vouched for when the look began; nullptr when
  // it could not.
  std::shared_ptr<const KnownLists> known_;
  size_t reads_ = 0;
  size_t vouchedReads_ = 0;
};

}  // namespace convert
