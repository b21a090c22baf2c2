// Every dialog plug-in, at every screen-size level (the message plug-ins
// against the stand-in project server): each shown caption fits its control
// in the font the dialog uses, and the window ends a little below its
// lowest control.
#include <gtest/gtest.h>

#include <functional>

#include "common/contracts/search_call.h"
#include "common/pieces.h"
#include "common/two_letter.h"
#include "common/user_rows.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "standins/project-server/launch.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/text_fit.h"
#include "tests/gui/user_files.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using ui::wxb::DialogWindow;

// The argument is a function, not a string, because the temporary folder and the port the server
// got exist only once a case runs.
struct Opened {
  const char* name;
  // The call's argument for the application folder, the level and the
  // project server's port.
  std::function<std::string(const std::string& dir, int level, const std::string& port)> argument;
};

// Builds the argument of the field editors: folder, the editor's own pieces, level, then "0". For
// TavrinTagGBK at level 2 the joined pieces are the folder, the field, "Books", "2" and "0".
std::string Editor(const std::string& dir, int level, std::vector<std::string> middle) {
  std::vector<std::string> all = {dir};
  all.insert(all.end(), middle.begin(), middle.end());
  all.push_back(std::to_string(level));
  all.push_back("0");
  return common::JoinPieces(all);
}

// The position of the level differs from row to row, so each row builds its own list of pieces.
// Cases hold pointers into this array, which therefore has to live as long as the tests do.
const Opened kDialogs[] = {
    {"TavrinTagHAD", [](auto& d, int l, auto&) { return Editor(d, l, {"01234nam0 2200289   45  "}); }},
    {"TavrinTag100", [](auto& d, int l, auto&) { return Editor(d, l, {"  @a20150310d2015    km y0jpny0103    ea"}); }},
    {"TavrinTag105", [](auto& d, int l, auto&) { return Editor(d, l, {"  @aa   y   000yy"}); }},
    {"TavrinTag106", [](auto& d, int l, auto&) { return Editor(d, l, {"  @ar"}); }},
    {"TavrinTag110", [](auto& d, int l, auto&) { return Editor(d, l, {"  @aafaa   0yy0"}); }},
    {"TavrinTagGBK", [](auto& d, int l, auto&) { return Editor(d, l, {"2001 @a红楼梦@f曹雪芹", "Books"}); }},
    {"TavrinKeyGBK", [](auto& d, int l, auto&) { return keygbk::ToArgument(d, l); }},
    {"TavrinStatis", [](auto& d, int l, auto&) { return common::JoinPieces({d, std::to_string(l), "0"}); }},
    {"TavrinSystem",
     [](auto& d, int l, auto&) {
       return common::JoinPieces({d, "/q.php", "127.0.0.1", "1", "A000007", "", "SPYYYYYYYYYYYY", std::to_string(l), "N"});
     }},
    {"TavrinUser",
     [](auto& d, int l, auto& port) {
       return common::JoinPieces({d, "/q", "127.0.0.1", port, "0000001", std::to_string(l), "0", ""});
     }},
    {"TavrinNewsRead",
     [](auto& d, int l, auto& port) {
       return common::JoinPieces({d, "/q", "127.0.0.1", port, "0000001", std::to_string(l), "0", ""});
     }},
    {"TavrinNewsCheck",
     [](auto& d, int l, auto& port) {
       return common::JoinPieces({d, "/q", "127.0.0.1", port, "0000001", std::to_string(l), "0", ""});
     }},
    {"TavrinNewsWrite",
     [](auto& d, int l, auto& port) {
       return common::JoinPieces({d, "/q", "127.0.0.1", port, "0000001", "", "C", std::to_string(l), "0"});
     }},
    {"TavrinAddress",
     [](auto& d, int l, auto&) { return common::JoinPieces({d, "0000001", "CPYYYYYYYYYYN", std::to_string(l), "0"}); }},
};

// The local user files the account, message and address-book dialogs list.
void AddUser(const testing_support::TempAppDir& app, const std::string& vekid, const std::string& name,
             const std::string& unit) {
  gui_test::WriteUserFile(app, vekid, name, unit);
}

// Points into kDialogs and owns nothing, so copying a case is cheap.
struct Case {
  const Opened* dialog;
  int level;
};

// GoogleTest finds this by argument-dependent lookup and prints a case as, for example,
// "TavrinUser level 2"; without it the report would show the raw bytes of the struct, a pointer
// among them.
void PrintTo(const Case& c, std::ostream* os) { *os << c.dialog->name << " level " << c.level; }

// Pairs each of the 14 rows with levels 0 to 3, which gives 56 cases.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Opened& d : kDialogs)
    for (int level = 0; level <= 3; ++level) cases.push_back(Case{&d, level});
  return cases;
}

// The server and its data folder are shared by the cases that run in one process, while each case
// makes its own application folder.
class GuiDialogFit : public testing::TestWithParam<Case> {
 protected:
  // Port "0" lets the system choose a free port, which the cases read back with port(). The raw
  // pointer takes over ownership from the unique_ptr and stays null when the start fails, which
  // the test checks again.
  static void SetUpTestSuite() {
    data_ = new testing_support::TempAppDir;
    std::string error;
    server_ = standin::ServerProcess::Start(standin::ProjectServerProgram(), {"--data", data_->path(), "--port", "0"},
                                            &error)
                  .release();
    ASSERT_NE(nullptr, server_) << error;
  }
  // The server is stopped before its data folder is deleted, since it was started on that folder.
  static void TearDownTestSuite() {
    if (server_) server_->Stop();
    delete server_;
    delete data_;
  }
  static testing_support::TempAppDir* data_;
  static standin::ServerProcess* server_;
};
testing_support::TempAppDir* GuiDialogFit::data_ = nullptr;
standin::ServerProcess* GuiDialogFit::server_ = nullptr;

TEST_P(GuiDialogFit, CaptionsFitAndNoEmptyBandBelow) {
  REQUIRE_DISPLAY();
  const Case& c = GetParam();
  ASSERT_NE(nullptr, server_);
  testing_support::TempAppDir app(true);
  AddUser(app, "0000001", "自己", "本馆");
  AddUser(app, "0000002", "王一", "甲馆");
  std::vector<std::string> cut;
  // A band of -1 means not measured: if the measuring step never runs, the lower bound at the end
  // fails.
  int band = -1, rounds = 0;
  Driver drive;
  // The steps are queued before the plug-in is called, because that call returns only after the
  // dialog ends. Rounds count only while the frame is shown, so the step passes on the 16th such
  // poll, giving the window time to settle.
  drive.Until([&](DialogWindow& w) { return w.frame()->IsShown() && ++rounds > 15; })
      .Then([&](DialogWindow& w) {
        cut = gui_test::CutCaptions(w);
        band = gui_test::EmptyBandBelowControls(w);
        // Every page of a tab control, as a click on its tab shows it.
        for (int id : w.dialog().order()) {
          ui::Control& tab = w.dialog().Item(id);
          if (tab.kind() != ui::Kind::Tab) continue;
          // Starts at 1 because the page shown at opening was measured above; a tab with one page
          // adds nothing.
          for (int page = 1; page < static_cast<int>(tab.items().size()); ++page) {
            tab.SetSelection(page);
            w.UserEvent(ui::Event{id, ui::Notify::TabChanged, page});
            for (const std::string& finding : gui_test::CutCaptions(w))
              cut.push_back("page " + std::to_string(page) + ": " + finding);
          }
        }
        // Cancelling ends the dialog, which lets CallDialog below return.
        w.UserEvent(ui::Event{ui::IDCANCEL, ui::Notify::Clicked});
      })
      .Start();
  auto library = plugin::Library::Load(app.path(), c.dialog->name);
  ASSERT_TRUE(library);
  plugin::CallResult r = library->CallDialog(c.dialog->argument(app.path(), c.level, std::to_string(server_->port())));
  library.reset();
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  // Catches a dialog that closed before the last step was taken.
  EXPECT_TRUE(drive.finished());
  for (const std::string& finding : cut) ADD_FAILURE() << "cut caption: " << finding;
  EXPECT_GE(band, 0);
  EXPECT_LE(band, 12) << "empty band below the lowest control";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GuiDialogFit, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           // GoogleTest needs unique names of letters, digits and underscores,
                           // such as "TavrinTag105_level2".
                           return std::string(info.param.dialog->name) + "_level" + std::to_string(info.param.level);
                         });

}  // namespace
