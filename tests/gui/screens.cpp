// The pictures of the README (docs/*.png), taken on a virtual X server by
// scripts/screens: the workspace with a converted record after a real
// login and search against the stand-in servers, and two field editors.
// Each picture is one case, run in a process of its own (a window shot is
// of the first window of its process).
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <cstdlib>

#include "common/pieces.h"
#include "editors/TavrinKeyGBK/search_ids.h"
#include "platform/fs/fs.h"
#include "platform/plugin/plugin.h"
#include "tests/gui/demo_installation.h"
#include "tests/gui/gui_env.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/main_ids.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;

// TAVRIN_SCREENS_DIR replaces the docs folder of the source tree when set; the folder is not
// created here.
std::string Picture(const std::string& name) {
  const char* dir = std::getenv("TAVRIN_SCREENS_DIR");
  return std::string(dir ? dir : TAVRIN_SOURCE_DIR "/docs") + "/" + name;
}

// A step for Until that asks for one repaint on its first call and is done on the 16th. The count
// lives in the closure, so each Drawn() starts from zero.
Driver::Step Drawn() {
  return [n = 0](DialogWindow& w) mutable {
    if (n == 0) w.frame()->Refresh();
    return ++n > 15;
  };
}

// Compares the label without mnemonics and accelerators, and by prefix, so a longer label still
// matches. Entries inside submenus are not searched; without a menu bar the answer is wxNOT_FOUND.
int MenuItemId(DialogWindow& w, const wxString& text) {
  wxMenuBar* bar = w.frame()->GetMenuBar();
  for (size_t m = 0; bar && m < bar->GetMenuCount(); ++m)
    for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
      if (item->GetItemLabelText().StartsWith(text)) return item->GetId();
  return wxNOT_FOUND;
}

TEST(Screens, WorkspaceWithAConvertedRecord) {
  REQUIRE_DISPLAY();
  using namespace workstation;
  gui_test::DemoInstallation inst;
  inst.Prepare(false);
  // A fatal assertion inside Prepare leaves only Prepare, so the test has to stop itself.
  if (HasFatalFailure()) return;
  // Must come before DecideStart, which is given the current directory.
  ASSERT_TRUE(inst.EnterFolder());
  int colours = 0;
  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  Driver drive;
  gui_test::LogInAsDemo(drive)
      .Until([](DialogWindow& w) { return w.dialog().GetItemText(IDC_PANE_STATE) == "就绪"; })
      .Then([](DialogWindow& w) {
        int item = MenuItemId(w, U8(u8"检索记录"));
        ASSERT_NE(wxNOT_FOUND, item);
        // Queued rather than processed at once, so this step returns before the command opens the
        // search dialog and the later steps can run inside that dialog.
        w.frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, item));
      })
      .Until([](DialogWindow& w) { return w.dialog().className() == "CSearchExpressionDialog" && w.frame()->IsShown(); })
      .Then([](DialogWindow& w) {
        dynamic_cast<wxTextCtrl*>(w.WidgetOf(keygbk::IDC_TERM1))->SetValue(U8(u8"雪国"));
      })
      .Then([](DialogWindow& w) { w.dialog().Dispatch(ui::Event{ui::IDOK, ui::Notify::Clicked}); })
      .Until([](DialogWindow& w) {
        // The search is over only when the main window is in front again, the record's fields have
        // rows and the state pane reads ready; any one alone could be true too early.
        return w.dialog().className() == "CMainDialog" && w.dialog().Item(IDC_BIB_FIELDS).RowCount() > 0 &&
               w.dialog().GetItemText(IDC_PANE_STATE) == "就绪";
      })
      .Until(Drawn())
      .Then([&](DialogWindow& w) { colours = gui_test::SaveScreenshot(w, Picture("workspace.png")); })
      .Then([](DialogWindow& w) { w.frame()->Close(); })
      .Start();
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  // A blank or half-drawn window has few colours, so the count shows that something was painted.
  EXPECT_GT(colours, 16);
}

// Takes one picture of an editor plug-in. The application folder is put before the given pieces as
// the first part of the argument. The steps are started before CallDialog, which does not return
// until they have closed the dialog.
void ShootEditor(const std::string& name, const std::vector<std::string>& pieces, const std::string& picture) {
  testing_support::TempAppDir app(true);
  int colours = 0;
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); })
      .Until(Drawn())
      .Then([&](DialogWindow& w) { colours = gui_test::SaveScreenshot(w, Picture(picture)); })
      .Then([](DialogWindow& w) { w.dialog().Close(); })
      .Start();
  auto library = plugin::Library::Load(app.path(), name);
  ASSERT_TRUE(library);
  std::vector<std::string> all = {app.path()};
  all.insert(all.end(), pieces.begin(), pieces.end());
  library->CallDialog(common::JoinPieces(all));
  EXPECT_TRUE(drive.finished());
  EXPECT_GT(colours, 8);
}

TEST(Screens, Field110Editor) {
  REQUIRE_DISPLAY();
  ShootEditor("TavrinTag110", {"  @aafaa   0yy0", "1", "0"}, "editor-110.png");
}

TEST(Screens, VariableFieldEditor) {
  REQUIRE_DISPLAY();
  ShootEditor("TavrinTagGBK", {"2001 @a雪国@f川端康成著", "Books", "1", "0"}, "editor-variable-field.png");
}

}  // namespace
