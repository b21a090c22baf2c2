// <thread> brings the steady clock (<chrono> itself is not included).
#include "save_file_search.h"

#include <thread>
#include <unordered_map>

#include "platform/fs/tree_walk.h"

namespace system_settings {
namespace {

using Clock = std::chrono::steady_clock;

class Search : public fs::TreeVisitor {
 public:
  Search(const std::string& target, const std::atomic<bool>& stop, SearchSink& sink, int labelEveryMs)
      : target_(target), stop_(stop), sink_(sink), every_(std::chrono::milliseconds(labelEveryMs)) {}

  // Relaxed order is enough because the flag is the only thing read; no other data depends on it.
  bool KeepGoing() override { return !stop_.load(std::memory_order_relaxed); }

  void EnterFolder(const std::string& path) override {
    Clock::time_point now = Clock::now();
    // shown_ lets the first folder through while lastShown_ holds no real time yet. With 50 ms,
    // folders entered at 0, 30 and 60 ms show the first and the third.
    if (shown_ && now - lastShown_ < every_) return;
    shown_ = true;
    lastShown_ = now;
    sink_.ShowFolder(path);
  }

  void SeeFile(const std::string& folder, const std::string& name, bool exact) override {
    if (name != target_) return;   // bytes compared: case counts
    int& before = hitsIn_[folder];
    sink_.AddHit(before++, folder + name, exact);
  }

 private:
  const std::string& target_;
  const std::atomic<bool>& stop_;
  SearchSink& sink_;
  Clock::duration every_;
  bool shown_ = false;
  Clock::time_point lastShown_;
  std::unordered_map<std::string, int> hitsIn_;
};

}  // namespace

bool SearchDriveForFile(const std::string& drive, const std::string& target, const std::atomic<bool>& stop,
                        SearchSink& sink, int labelEveryMs) {
  Search search(target, stop, sink, labelEveryMs);
  return fs::WalkTree(drive, search);
}

std::string AtDriveRoot(const std::string& drive, const std::string& name) {
  // The empty test must come first, as back() on an empty string is undefined.
  if (!drive.empty() && drive.back() == '/') return drive + name;
  return drive + "/" + name;
}

}  // namespace system_settings
