#include "convert/engine/subjects/list_files.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/fs/folder_watch.h"
#include "platform/fs/fs.h"

namespace convert {
namespace {

// A file written or changed this recently may change again within the same
// tick of the file system's clock and keep its stamp: its entries are not
// kept, so it is read again until it has settled.
constexpr int64_t kSettledNs = 2'000'000'000;
// Seven lists per application folder; more folders than this in one
// process start the cache afresh.
constexpr size_t kMostFiles = 64;
constexpr size_t kMostFolders = kMostFiles / 7;
// A folder that cannot be watched is tried again a second later, then
// after twice as long each time, up to about a minute.
constexpr int64_t kFirstRetryNs = 1'000'000'000;
constexpr int64_t kLongestRetryNs = 64'000'000'000;
// Making a watch and closing it when the library is unloaded costs more than
// the stamps of one conversion: a library loaded for one conversion (as the
// program does) reads by stamps only; a watch is made at the second look.
constexpr int kLooksBeforeWatching = 2;

struct KeptList {
  fs::FileStamp stamp;
  std::shared_ptr<const ListEntries> entries;
};

std::mutex keptMutex;
std::unordered_map<std::string, KeptList> kept;

std::shared_ptr<const ListEntries> Entries(const std::string& bytes) {
  auto entries = std::make_shared<ListEntries>();
  for (std::string& line : fs::SplitLines(bytes))
    if (!line.empty()) entries->push_back(std::move(line));
  return entries;
}

bool Settled(const fs::FileStamp& stamp) {
  const int64_t settledBefore = fs::WallClockNs() - kSettledNs;
  return stamp.modifiedNs < settledBefore && stamp.changedNs < settledBefore;
}

}  // namespace

std::shared_ptr<const ListEntries> ReadListEntries(const std::string& path) {
  std::lock_guard<std::mutex> lock(keptMutex);
  if (auto it = kept.find(path); it != kept.end()) {
    if (fs::Stamp(path) == it->second.stamp) return it->second.entries;
    kept.erase(it);
  }
  auto file = fs::ReadStampedFile(path);
  if (!file) return nullptr;
  auto entries = Entries(file->bytes);
  if (Settled(file->stamp)) {
    if (kept.size() >= kMostFiles) kept.clear();
    kept[path] = KeptList{file->stamp, entries};
  }
  return entries;
}

// While the watch is on, known holds what each file named there gave when
// it was read after the watch last saw a change: every change since would
// have been seen, so it still holds. Files the watch does not cover (links,
// files with other names elsewhere) are never put there. A list of known
// files is never changed once made (a file read adds to a new one), so a
// look takes the list at its start and serves from it without the lock.
struct WatchedListFolder {
  std::string folder;
  std::unique_ptr<fs::FolderWatch> watch;
  int64_t retryAfterNs = 0;
  int64_t retryNs = kFirstRetryNs;
  int looks = 0;
  std::shared_ptr<const KnownLists> known;

  bool Watching() const { return watch && watch->Watching(); }
};

namespace {

std::mutex foldersMutex;
// Destroyed when the library is unloaded, which closes the watches.
std::unordered_map<std::string, std::shared_ptr<WatchedListFolder>> folders;

}  // namespace

ListFolderLook::ListFolderLook(const std::string& folder) {
  std::lock_guard<std::mutex> lock(foldersMutex);
  auto it = folders.find(folder);
  if (it == folders.end()) {
    if (folders.size() >= kMostFolders) folders.clear();
    it = folders.emplace(folder, std::make_shared<WatchedListFolder>()).first;
    it->second->folder = folder;
  }
  watched_ = it->second;
  WatchedListFolder& w = *watched_;
  if (w.looks < kLooksBeforeWatching) ++w.looks;
  if (w.watch && w.watch->Quiet()) {
    known_ = w.known;
    return;
  }
  w.known.reset();
  if (w.Watching() || w.looks < kLooksBeforeWatching) return;
  // The watch is made before any file is read, so it covers what is read.
  const int64_t now = fs::WallClockNs();
  if (now < w.retryAfterNs) return;
  w.watch = std::make_unique<fs::FolderWatch>(folder);
  if (w.watch->Watching()) {
    w.retryNs = kFirstRetryNs;
  } else {
    w.retryAfterNs = now + w.retryNs;
    w.retryNs = std::min(2 * w.retryNs, kLongestRetryNs);
  }
}

std::shared_ptr<const ListEntries> ListFolderLook::Read(std::string_view name) {
  // The lists are mostly read in the same order each time: the entry in
  // this read's place is tried first.
  const size_t place = reads_++;
  if (known_) {
    const KnownLists& known = *known_;
    if (place < known.size() && known[place].first == name) {
      ++vouchedReads_;
      return known[place].second;
    }
    for (const auto& [knownName, entries] : known) {
      if (knownName == name) {
        ++vouchedReads_;
        return entries;
      }
    }
  }
  std::lock_guard<std::mutex> lock(foldersMutex);
  WatchedListFolder& w = *watched_;
  const bool watching = w.Watching();
  if (watching && w.known) {
    for (const auto& [knownName, entries] : *w.known)
      if (knownName == name) return entries;
  }
  const std::string path = fs::Join(w.folder, std::string(name));
  auto entries = ReadListEntries(path);
  if (watching && fs::WatchCovers(path)) {
    auto known = w.known ? std::make_shared<KnownLists>(*w.known) : std::make_shared<KnownLists>();
    known->emplace_back(name, entries);
    w.known = std::move(known);
  }
  return entries;
}

}  // namespace convert
