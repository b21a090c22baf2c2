// The settings and account plug-ins shown by the wx backend: pages 0 and 1
// of the settings dialog, the save-file chooser after a search, and the
// personal account, each saved as a screenshot.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/dataview.h>

#include <set>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/pieces.h"
#include "common/settings/system_settings.h"
#include "common/user_rows.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/plugin_call.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;

// A step that lets the toolkit paint for a few rounds first.
Driver::Step Painted() {
  // The count is shared, so a copy of the step goes on counting where the first left off. The step
  // is done on its 21st call.
  auto rounds = std::make_shared<int>(0);
  return [rounds](DialogWindow&) { return ++*rounds > 20; };
}

// What the window itself shows, read from its own surface: a grab of the
// screen can still hold an earlier window's pixels where a new one has not
// been composed onto the screen's picture.
int SaveWindowShot(DialogWindow& w, const std::string& path) {
  // Returns the number of distinct colours, or 0 when there is no window or the copy or save
  // fails. A blank window gives 1, which is why the tests ask for more than 1.
  wxWindow* top = w.frame();
  if (top == nullptr) return 0;
  // Carries out pending repaints now, so that the copy below does not take stale contents.
  top->Update();
  wxSize size = top->GetClientSize();
  wxBitmap shot(size.GetWidth(), size.GetHeight(), 24);
  {
    // The inner block ends the memory DC, which releases the bitmap before it is converted to an
    // image.
    wxClientDC window(top);
    wxMemoryDC memory(shot);
    if (!memory.Blit(0, 0, size.GetWidth(), size.GetHeight(), &window, 0, 0)) return 0;
  }
  wxImage image = shot.ConvertToImage();
  if (!image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG)) return 0;
  // Each pixel is three bytes packed into one number: 255, 128, 0 becomes 0xFF8000.
  std::set<unsigned long> colours;
  const unsigned char* rgb = image.GetData();
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
    colours.insert((rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2]);
  return static_cast<int>(colours.size());
}

std::string Shot(const char* name) { return std::string(TAVRIN_BINARY_DIR) + "/" + name; }

using gui_test::RunPlugin;

// Walks through two nested dialogs in one run: settings page 0, page 1, the chooser opened from
// it, then both cancelled in turn. All steps are set up before RunPlugin, which blocks until the
// settings dialog has closed.
TEST(GuiSettings, PagesAndTheChooserAfterASearch) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  settings::SettingsValues values;
  values.Set("EditKeyNo", "30");
  values.Set("LimiGetNo", "50");
  values.Set("LocaTotal", "总馆/分馆");
  values.Set("LocaSelec", "总馆");
  values.Set("SaveISOsm", "/data/jpmarcsm.iso");
  ASSERT_TRUE(settings::WriteSystemSettings(app.path(), values));
  // A folder stands in for a drive through TAVRIN_DRIVES, so the search covers only what the test
  // puts there. The variable has to be set before the plug-in runs.
  std::string drive = app.File("Storage/drive");
  std::filesystem::create_directories(drive + "/records");
  // Bears the file name set in SaveISOsm but lies in another folder, so the search has exactly one
  // hit to find.
  std::ofstream(drive + "/records/jpmarcsm.iso") << "x";
  ::setenv("TAVRIN_DRIVES", drive.c_str(), 1);

  int page0 = 0, page1 = 0, chooser = 0;
  std::string hit;
  Driver drive_;
  drive_
      .Until(Painted())
      .Then([&](DialogWindow& w) {
        EXPECT_EQ(U8(u8"系统设置"), w.frame()->GetTitle());
        // 1102 belongs to page 0, 1203 and 1207 to page 1; checking both sides shows that the
        // other page is really hidden.
        EXPECT_TRUE(w.WidgetOf(1102)->IsShown());
        EXPECT_FALSE(w.WidgetOf(1203)->IsShown());
        page0 = SaveWindowShot(w, Shot("gui-settings-page0.png"));
      })
      .Then([&](DialogWindow& w) {
        w.dialog().Item(1002).SetSelection(1);
        // The test sends the tab's notification itself, after the selection it reports has been
        // set.
        w.dialog().Dispatch(ui::Event{1002, ui::Notify::TabChanged, 1});
      })
      .Until(Painted())
      .Then([&](DialogWindow& w) {
        EXPECT_TRUE(w.WidgetOf(1207)->IsShown());
        EXPECT_FALSE(w.WidgetOf(1102)->IsShown());
        page1 = SaveWindowShot(w, Shot("gui-settings-page1.png"));
        // The chooser runs its own loop: it is opened after this step.
        ui::Dialog* settings = &w.dialog();
        // The pointer is captured by value and stays valid, since the settings dialog remains open
        // beneath the chooser.
        wxTheApp->CallAfter([settings] { settings->Dispatch(ui::Event{1208, ui::Notify::Clicked}); });
      })
      .Until([&](DialogWindow& w) {
        // The settings dialog may still be in front on the first rounds. Returning false tries
        // again later, and the selection is made only once, in the round that returns true.
        if (w.dialog().className() != "CSaveFileChooserDialog") return false;
        w.dialog().Item(1000).SetSelection(0);
        w.dialog().Dispatch(ui::Event{1000, ui::Notify::SelChanged, 0});
        return true;
      })
      .Until([&](DialogWindow& w) {
        ui::Control& hits = w.dialog().Item(1001);
        // Waits for the list to be enabled as well as filled, so a hit that appears while the list
        // is still disabled does not count.
        return hits.enabled() && hits.RowCount() == 1;
      })
      .Until(Painted())
      .Until([&](DialogWindow& w) {
        if (w.dialog().className() != "CSaveFileChooserDialog") return false;
        hit = w.dialog().Item(1001).CellText(0, 0);
        EXPECT_TRUE(w.WidgetOf(1001)->HasFlag(wxDV_NO_HEADER));
        chooser = SaveWindowShot(w, Shot("gui-settings-chooser.png"));
        return true;
      })
      .Then([&](DialogWindow& w) { w.dialog().Dispatch(ui::Event{ui::IDCANCEL, ui::Notify::Clicked}); })
      .Until([&](DialogWindow& w) {
        // The second cancel must wait until the chooser has gone, or it would be sent to the wrong
        // dialog.
        if (w.dialog().className() != "CSystemSettingsDialog") return false;
        w.dialog().Dispatch(ui::Event{ui::IDCANCEL, ui::Notify::Clicked});
        return true;
      })
      .Start();
  std::string answer = RunPlugin(app, "TavrinSystem",
                                 common::JoinPieces({app.path(), "/q.php", "127.0.0.1", "1", "A000007", "",
                                                     "SPYYYYYYYYYYYY", "0", "N"}));
  ::unsetenv("TAVRIN_DRIVES");
  // Changing pages and opening the chooser leave the settings unmodified when both dialogs are
  // cancelled.
  EXPECT_EQ("$QRN$C=未修改", answer);
  EXPECT_TRUE(drive_.finished());
  EXPECT_EQ(drive + "/records/jpmarcsm.iso", hit);
  EXPECT_GT(page0, 1);
  EXPECT_GT(page1, 1);
  EXPECT_GT(chooser, 1);
  EXPECT_TRUE(ui::ModalStack().empty());
}

// Shows the account dialog for a user file written beforehand, takes its picture and cancels, so
// the answer must report no modification.
TEST(GuiSettings, PersonalAccount) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  // The columns are told apart by position alone: 17 values, so an empty one would have to stay in
  // its place. The 16th, A000007, is the same value that is passed in the plug-in's argument.
  std::vector<std::string> row = {"wang", "pw123", "JP01", "niiu", "niip", "PPYYNNNNNNYNN", "20200101", "20241231",
                                  "总馆/分馆", "王五", "某某大学图书馆", "某大", "北京", "111", "w@x.cn",
                                  "A000007", "2024-05-06 07:08:09"};
  // Written before the plug-in is called, and asserted, so a failed write is not mistaken for a
  // fault of the dialog.
  ASSERT_TRUE(common::WriteUserFile(app.path(), common::JoinPieces(row, common::kColumnSep)));
  int colours = 0;
  Driver drive;
  drive
      .Until(Painted())
      .Then([&](DialogWindow& w) {
        EXPECT_EQ(U8(u8"管理用户"), w.frame()->GetTitle());
        EXPECT_FALSE(w.WidgetOf(2001)->IsShown());
        EXPECT_TRUE(w.WidgetOf(1023)->IsShown());
        // Taken before the step that cancels, while the window still exists.
        colours = SaveWindowShot(w, Shot("gui-account.png"));
      })
      .Then([&](DialogWindow& w) { w.dialog().Dispatch(ui::Event{ui::IDCANCEL, ui::Notify::Clicked}); })
      .Start();
  std::string answer = RunPlugin(app, "TavrinUser",
                                 common::JoinPieces({app.path(), "/q.php", "127.0.0.1", "1", "A000007", "1", "0", ""}));
  EXPECT_EQ("$QRN$C=未修改", answer);
  EXPECT_TRUE(drive.finished());
  EXPECT_GT(colours, 1);
}

}  // namespace
