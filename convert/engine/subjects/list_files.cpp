#include "convert/engine/subjects/list_files.h"

#include <mutex>
#include <unordered_map>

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

}  // namespace convert
