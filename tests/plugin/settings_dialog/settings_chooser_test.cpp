// The save-file chooser, opened from the settings dialog's browse buttons,
// searching temporary trees that TAVRIN_DRIVES offers as its drives.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/ui/backend.h"
#include "platform/ui/ui.h"
#include "tests/plugin/settings_dialog/settings_fixture.h"
#include "tests/support/gbk_print.h"

namespace settings_test {
namespace {

namespace stdfs = std::filesystem;

// Gives each test an empty folder as its single drive and a settings file with typical values; a
// test adds files or replaces the drives before it runs its script.
class ChooserTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    root = data.path() + "/drive";
    stdfs::create_directories(root);
    UseDrives({root});
    WriteSettings(TypicalValues());
  }
  // The variable belongs to the process, so it must not stay behind for the next test.
  void TearDown() override {
    ::unsetenv("TAVRIN_DRIVES");
    SettingsTest::TearDown();
  }
  // Two drives a and b become a:b, so a path given here must not contain a colon itself.
  static void UseDrives(const std::vector<std::string>& drives) {
    std::string joined;
    for (const auto& d : drives) joined += (joined.empty() ? "" : ":") + d;
    ::setenv("TAVRIN_DRIVES", joined.c_str(), 1);
  }
  static void Touch(const std::string& path) {
    stdfs::create_directories(stdfs::path(path).parent_path());
    std::ofstream(path) << "x";
  }
  std::string root;
};

// A folder walk has no fixed order, so the paths are sorted before a test compares them.
std::vector<std::string> HitRows(ui::Dialog& d) {
  std::vector<std::string> rows;
  for (int r = 0; r < d.Item(1001).RowCount(); ++r) rows.push_back(d.Item(1001).CellText(r, 0));
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The name must match whole and in its exact case: of the four files, the one in capitals and the
// one ending in .bak stay out.
TEST_F(ChooserTest, ListsEveryExactHitAndReturnsTheClickedPath) {
  Touch(root + "/a/jpmarcsm.iso");
  Touch(root + "/b/c/jpmarcsm.iso");
  Touch(root + "/d/JPMARCSM.ISO");
  Touch(root + "/d/jpmarcsm.iso.bak");
  std::vector<std::string> drives, rows;
  // The flags start as the opposite of what is expected, so a step that did not run fails the
  // test.
  bool create = true, listEnabled = false, labelShown = true;
  std::string chosen, edit;
  bool saveEnabled = false;
  hl::Script s;
  Page(s, 1).Click(1208).Expect("CSaveFileChooserDialog").Do([&](ui::Dialog& d) {
    drives = d.Item(1000).items();
  });
  // The headless loop holds script steps back while the search runs, so this look after the pick
  // sees the finished list.
  s.Pick(1000, 0).Do([&](ui::Dialog& d) {
    rows = HitRows(d);
    create = d.Item(3).visible();
    listEnabled = d.Item(1001).enabled();
    labelShown = d.Item(1003).visible();
    // Taken from the unsorted list, because the click below goes to row 0, whichever hit that is.
    chosen = d.Item(1001).CellText(0, 0);
  });
  s.ClickRow(1001, 0).Expect("CSystemSettingsDialog").Do([&](ui::Dialog& d) { edit = d.GetItemText(1207); });
  // Item numbers belong to a dialog: 1001 was the hit list in the chooser and is the Save button
  // here.
  Settle(s).Do([&](ui::Dialog& d) { saveEnabled = d.Item(1001).enabled(); }).Click(ui::IDCANCEL);
  Run(s);
  EXPECT_EQ((std::vector<std::string>{root}), drives);
  EXPECT_EQ((std::vector<std::string>{root + "/a/jpmarcsm.iso", root + "/b/c/jpmarcsm.iso"}), rows);
  EXPECT_FALSE(create);
  EXPECT_TRUE(listEnabled);
  EXPECT_FALSE(labelShown);
  EXPECT_EQ(chosen, edit);
  EXPECT_TRUE(saveEnabled);
}

// The drive is empty, so the search finds nothing and the create button is what matters. It must
// show for the two ISO names and stay hidden for the database.
TEST_F(ChooserTest, CreateIsOfferedForIsoFilesOnlyAndMakesNoFile) {
  struct Case {
    int button;
    std::string flags, name;
    bool offered;
    int edit;
  };
  for (const Case& c : {Case{1208, "SP", "jpmarcsm.iso", true, 1207}, Case{1211, "SP", "jpmarcgf.iso", true, 1210},
                        Case{1204, "SC", "terlabm.mdb", false, 1203}}) {
    // The stored save target is made to agree with the work mode: 0 for SC, 1 for SP.
    WriteSettings(TypicalValues(c.flags == "SC" ? "0" : "1"));
    bool offered = !c.offered;
    int rows = 0;
    std::string edit;
    hl::Script s;
    Page(s, 1).Click(c.button).Expect("CSaveFileChooserDialog").Pick(1000, 0).Do([&](ui::Dialog& d) {
      offered = d.Item(3).visible();
    });
    if (c.offered) {
      // Each click on create adds a row, even for the same name, so two clicks give two rows.
      // Choosing the second must put the name directly under the drive into the edit field.
      s.Click(3).Click(3).Do([&](ui::Dialog& d) { rows = d.Item(1001).RowCount(); }).ClickRow(1001, 1);
    } else {
      s.Click(ui::IDCANCEL);
    }
    s.Expect("CSystemSettingsDialog").Do([&](ui::Dialog& d) { edit = d.GetItemText(c.edit); }).Click(ui::IDCANCEL);
    Run(s, c.flags);
    EXPECT_EQ(c.offered, offered) << c.name;
    if (c.offered) {
      EXPECT_EQ(2, rows);
      EXPECT_EQ(root + "/" + c.name, edit);
    } else {
      // After a cancel the field still holds the path from the settings file.
      EXPECT_EQ("/data/terlabm.mdb", edit);
    }
    EXPECT_FALSE(stdfs::exists(root + "/" + c.name));
  }
}

// Following the loop link would lead back into the drive without end, the out link would leave it,
// and the linked file in x would be an extra hit. One real file remains.
TEST_F(ChooserTest, SymbolicLinksAreNeitherEnteredNorListed) {
  std::string outside = data.path() + "/outside";
  Touch(outside + "/jpmarcsm.iso");
  Touch(root + "/real/jpmarcsm.iso");
  stdfs::create_directory_symlink(root, root + "/loop");
  stdfs::create_directory_symlink(outside, root + "/out");
  stdfs::create_directories(root + "/x");
  stdfs::create_symlink(outside + "/jpmarcsm.iso", root + "/x/jpmarcsm.iso");
  std::vector<std::string> rows;
  hl::Script s;
  Page(s, 1).Click(1208).Expect("CSaveFileChooserDialog").Pick(1000, 0).Do([&](ui::Dialog& d) { rows = HitRows(d); });
  s.Click(ui::IDCANCEL).Expect("CSystemSettingsDialog").Click(ui::IDCANCEL);
  Run(s);
  EXPECT_EQ((std::vector<std::string>{root + "/real/jpmarcsm.iso"}), rows);
}

// Counts what changes in a control from the moment it is attached.
class ChangeCounter : public ui::ControlObserver {
 public:
  void ControlChanged(ui::Control&, ui::Aspect aspect) override {
    if (aspect == ui::Aspect::Rows) ++rows;
    if (aspect == ui::Aspect::Text) ++texts;
  }
  int rows = 0, texts = 0;
};

// Acts on the chooser from outside the script while its search runs (the
// headless loop takes no script steps while a worker runs): every
// millisecond a look is posted to the UI loop until act has been done once.
struct MidSearch {
  // The helper thread and the UI loop share these flags, hence the atomics. acted ends the helper
  // after success, over ends it when the dialogs are gone, and posted keeps a second look from
  // being queued behind a waiting one.
  std::atomic<bool> acted{false}, over{false}, posted{false};
  bool wasSearching = false;
  std::function<void(ui::Dialog&)> act;
};

// The posted look holds its own share of the state, so one still in the queue when the helper ends
// does not point to a dead object.
std::thread ActMidSearch(std::shared_ptr<MidSearch> state) {
  return std::thread([state] {
    while (!state->acted && !state->over) {
      if (!state->posted.exchange(true)) {
        ui::CurrentBackend().Post([state] {
          state->posted = false;
          // A look that comes too early simply returns; having cleared posted, it lets the helper
          // send another.
          if (state->acted || state->over || ui::ModalStack().empty()) return;
          ui::Dialog* top = ui::ModalStack().back();
          if (top->className() != "CSaveFileChooserDialog") return;
          // A running search is told by a label with text and a list that is disabled. With either
          // missing, the search has not begun or is already over.
          if (top->Item(1003).text().empty() || top->Item(1001).enabled()) return;
          state->wasSearching = true;
          state->act(*top);
          // Set last, so the helper keeps going until act has returned.
          state->acted = true;
        });
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
}

// Linux keeps one entry for each thread of the process in this folder.
int ThreadCount() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : stdfs::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// Waits about two seconds at least before giving up, and does so silently, so the caller compares
// the count again.
void WaitForThreads(int expected) {
  for (int i = 0; i < 2000 && ThreadCount() != expected; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Makes 3000 hits, 100 to each of 30 folders: number 2999 lands in f29/g2999. The search needs to
// last long enough for a look to catch it.
void MakeBigTree(const std::string& root) {
  for (int i = 0; i < 3000; ++i) {
    std::string dir = root + "/f" + std::to_string(i / 100) + "/g" + std::to_string(i);
    stdfs::create_directories(dir);
    std::ofstream(dir + "/jpmarcsm.iso") << "x";
  }
}

TEST_F(ChooserTest, ClosingMidSearchWaitsForTheSearchAndInsertsNothingAfter) {
  MakeBigTree(root);
  auto state = std::make_shared<MidSearch>();
  ChangeCounter list, label;
  int rowsAtClose = -1;
  // The observers go on before the cancel is sent, so rows or label texts that the search still
  // delivers during or after closing are counted.
  state->act = [&](ui::Dialog& chooser) {
    rowsAtClose = chooser.Item(1001).RowCount();
    chooser.Item(1001).SetObserver(&list);
    chooser.Item(1003).SetObserver(&label);
    chooser.Dispatch(ui::Event{ui::IDCANCEL, ui::Notify::Clicked});
  };
  std::string edit;
  hl::Script s;
  Page(s, 1).Click(1208).Expect("CSaveFileChooserDialog").Pick(1000, 0);
  s.Expect("CSystemSettingsDialog").Do([&](ui::Dialog& d) { edit = d.GetItemText(1207); }).Click(ui::IDCANCEL);
  // Counted before the helper starts, so the number includes neither the helper nor the search
  // thread.
  int threads = ThreadCount();
  std::thread helper = ActMidSearch(state);
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  // Ends the helper even if it never caught the search; without this the join could wait forever.
  state->over = true;
  helper.join();
  ASSERT_TRUE(state->wasSearching) << "the search ended before it could be stopped";
  EXPECT_LT(rowsAtClose, 3000);
  EXPECT_EQ(0, list.rows);
  EXPECT_EQ(0, label.texts);
  EXPECT_EQ("/data/jpmarcsm.iso", edit);
  // A thread can stay listed for a moment after it has ended, so the count is given time to
  // settle.
  WaitForThreads(threads);
  EXPECT_EQ(threads, ThreadCount());
}

TEST_F(ChooserTest, ChoosingAnotherDriveMidSearchListsOnlyThatDrive) {
  std::string big = data.path() + "/a-big", small = data.path() + "/b-small";
  MakeBigTree(big);
  Touch(small + "/only/jpmarcsm.iso");
  // The test relies on item 0 of the drive box being a-big and item 1 b-small, though the variable
  // names them the other way round. The pick thus starts the long search and act moves on to the
  // small drive.
  UseDrives({small, big});
  auto state = std::make_shared<MidSearch>();
  state->act = [](ui::Dialog& chooser) {
    chooser.Item(1000).SetSelection(1);
    chooser.Dispatch(ui::Event{1000, ui::Notify::SelChanged, 1});
  };
  std::vector<std::string> rows;
  hl::Script s;
  Page(s, 1).Click(1208).Expect("CSaveFileChooserDialog").Pick(1000, 0).Do([&](ui::Dialog& d) { rows = HitRows(d); });
  s.Click(ui::IDCANCEL).Expect("CSystemSettingsDialog").Click(ui::IDCANCEL);
  std::thread helper = ActMidSearch(state);
  Run(s);
  state->over = true;
  helper.join();
  ASSERT_TRUE(state->wasSearching);
  // Hits from a-big may already have been listed when the drive changed, so this also shows that
  // the list was emptied.
  EXPECT_EQ((std::vector<std::string>{small + "/only/jpmarcsm.iso"}), rows);
}

}  // namespace
}  // namespace settings_test
