// The save-file chooser's search over a generated tree of 10,000 folders and
// 100,000 files: entries per second of the search beside a bare walk of the
// same tree, and the time from 放弃 in the middle of a search until the
// chooser has closed (the real plug-in, headless).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "common/pieces.h"
#include "platform/fs/tree_walk.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/backend.h"
#include "platform/ui/headless/script.h"
#include "platform/ui/ui.h"
#include "save_file_search.h"

namespace {

namespace stdfs = std::filesystem;
// The number of leaf folders; the hundred folders above them come on top.
constexpr int kFolders = 10000;
constexpr int kFilesPerFolder = 10;

// The tree, made once: 100 folders of 100 folders, ten files in each leaf,
// one of them the searched name in every hundredth leaf.
const std::string& Tree() {
  // The tree stays in the temporary folder for later runs. The marker is written last, so a tree
  // without it was interrupted and is made anew. A tree with it is reused as it is: after a change
  // to the constants or names below, the folder has to be deleted by hand.
  static const std::string root = [] {
    std::string dir = (stdfs::temp_directory_path() / "tavrin-chooser-bench").string();
    std::string done = dir + "/.complete";
    if (stdfs::exists(done)) return dir;
    stdfs::remove_all(dir);
    for (int i = 0; i < kFolders; ++i) {
      // Leaf 4237 is d42/e4237, so leaf names are unique over the whole tree.
      std::string leaf = dir + "/d" + std::to_string(i / 100) + "/e" + std::to_string(i);
      stdfs::create_directories(leaf);
      for (int f = 0; f < kFilesPerFolder; ++f) {
        // The searched name takes the place of file0.dat, so those leaves also have ten files. It
        // occurs 100 times, in the first leaf of each d folder.
        std::string name = (f == 0 && i % 100 == 0) ? "jpmarcsm.iso" : "file" + std::to_string(f) + ".dat";
        std::ofstream(leaf + "/" + name);
      }
    }
    std::ofstream(done) << "";
    return dir;
  }();
  return root;
}

// Counts how often the walk asks whether to go on, not the folders and files reported, and never
// stops it.
class CountingVisitor : public fs::TreeVisitor {
 public:
  bool KeepGoing() override {
    ++entries;
    return true;
  }
  void EnterFolder(const std::string&) override {}
  void SeeFile(const std::string&, const std::string&, bool) override {}
  long long entries = 0;
};

void BM_BareWalk(benchmark::State& state) {
  const std::string& root = Tree();
  long long entries = 0;
  for (auto _ : state) {
    CountingVisitor visitor;
    fs::WalkTree(root, visitor);
    entries += visitor.entries;
  }
  state.counters["entries/s"] = benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond);

class CountingSink : public system_settings::SearchSink {
 public:
  void ShowFolder(const std::string&) override { ++shown; }
  void AddHit(int, const std::string&, bool) override { ++hits; }
  int shown = 0, hits = 0;
};

void BM_ChooserSearch(benchmark::State& state) {
  const std::string& root = Tree();
  // The search reports no entry count of its own, so a bare walk before the timed loop supplies
  // it. The rate therefore rests on each search going through the whole tree, which is why stop
  // remains false.
  CountingVisitor count;
  fs::WalkTree(root, count);
  std::atomic<bool> stop{false};
  int hits = 0;
  for (auto _ : state) {
    CountingSink sink;
    system_settings::SearchDriveForFile(root, "jpmarcsm.iso", stop, sink);
    hits = sink.hits;
  }
  state.counters["entries/s"] = benchmark::Counter(static_cast<double>(count.entries * state.iterations()),
                                                   benchmark::Counter::kIsRate);
  state.counters["hits"] = hits;
}
BENCHMARK(BM_ChooserSearch)->Unit(benchmark::kMillisecond);

// 放弃 while the chooser searches: from the click to the settings dialog
// running again with the chooser closed.
void BM_CancelToClosed(benchmark::State& state) {
  ::setenv("TAVRIN_DRIVES", Tree().c_str(), 1);
  // A small application folder with its own Control files and a link to the built Execute. It
  // stays after the run, so the link usually exists already; with ec that does not throw.
  std::string app = (stdfs::temp_directory_path() / "tavrin-chooser-bench-app").string();
  stdfs::create_directories(app + "/Control");
  std::error_code ec;
  stdfs::create_directory_symlink(stdfs::path(TAVRIN_APP_DIR) / "Execute", app + "/Execute", ec);
  stdfs::copy_file(stdfs::path(TAVRIN_APP_DIR) / "Control/Screen.CFG", app + "/Control/Screen.CFG",
                   stdfs::copy_options::overwrite_existing, ec);
  std::ofstream(app + "/Control/System.txt") << "SaveValid\t1\r\n";
  std::string argument = common::JoinPieces({app, "/q.php", "127.0.0.1", "1", "A000001", "", "SP", "0", "N"});
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    // Held by shared_ptr because a posted task can still be queued when this iteration's locals
    // are gone. The time at is not atomic: it is written before cancelled becomes true and read
    // only once cancelled has been seen true.
    struct Shared {
      std::atomic<bool> cancelled{false}, over{false}, posted{false};
      Clock::time_point at;
    };
    auto shared = std::make_shared<Shared>();
    Clock::time_point closed;
    ui::headless::Script script;
    // Opens the chooser from the second tab and picks its first row. The script does not cancel;
    // it next waits for the settings dialog to be on top again and notes the time.
    script.SelectTab(1002, 1).Click(1208).Expect("CSaveFileChooserDialog").Pick(1000, 0);
    script.Expect("CSystemSettingsDialog").Do([&](ui::Dialog&) { closed = Clock::now(); }).Click(ui::IDCANCEL);
    ui::headless::Start(script);
    std::thread clicker([shared] {
      while (!shared->cancelled && !shared->over) {
        // Keeps at most one task waiting, however slowly the backend takes them.
        if (!shared->posted.exchange(true)) {
          ui::CurrentBackend().Post([shared] {
            shared->posted = false;
            if (shared->cancelled || shared->over || ui::ModalStack().empty()) return;
            ui::Dialog* top = ui::ModalStack().back();
            // Text in item 1003 is taken as the sign that the search is under way; until then the
            // task does nothing and a later one tries again.
            if (top->className() != "CSaveFileChooserDialog" || top->Item(1003).text().empty()) return;
            // The time and the flag are set before the dispatch, since the dispatch may close the
            // chooser before it returns.
            shared->at = Clock::now();
            shared->cancelled = true;
            top->Dispatch(ui::Event{ui::IDCANCEL, ui::Notify::Clicked});
          });
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
    plugin::CallPlugin(TAVRIN_APP_DIR, "TavrinSystem", argument);
    // Ends the clicker when the dialog closed without a cancel; otherwise the join would wait
    // forever.
    shared->over = true;
    clicker.join();
    if (!shared->cancelled) {
      state.SkipWithError("the search ended before 放弃 reached it");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(closed - shared->at).count());
  }
  ::unsetenv("TAVRIN_DRIVES");
}
// Only the interval from click to closed chooser counts as time. As it is tiny beside a whole
// plug-in session, the count is fixed at 20 rather than left to the library, which would repeat
// until enough time had been measured.
BENCHMARK(BM_CancelToClosed)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
