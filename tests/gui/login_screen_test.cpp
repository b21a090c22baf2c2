// The main program's dialog on the desktop: its start timer lays out the
// login screen, which is drawn by the wx backend, photographed into the
// build folder and closed as the user closes the window.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/font.h>
#include <wx/textctrl.h>

#include <string>

#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/login_folder.h"
#include "platform/fs/fs.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/main_ids.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;
using namespace workstation;

bool Shown(DialogWindow& w, int id) {
  wxWindow* widget = w.WidgetOf(id);
  return widget != nullptr && widget->IsShown();
}

TEST(GuiLoginScreen, StartTimerLaysOutTheLoginControlsAndTheWindowCloses) {
  REQUIRE_DISPLAY();
  // No server is asked: the screen is only shown and closed.
  gui_test::LoginScreenFolder folder;
  ASSERT_TRUE(folder.ok());

  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-login-screen.png";
  int colours = 0;
  bool closeHeard = false;
  Driver drive;
  drive
      // Before the timer the window has the size of OnInitDialog and the
      // login controls are not yet placed.
      .Until([](DialogWindow& w) { return Shown(w, IDC_USERNAME) && w.frame()->IsShown(); })
      .Then([&](DialogWindow& w) {
        EXPECT_EQ(wxSize(604, 282), w.frame()->GetSize());
        EXPECT_EQ(U8(u8"Tavrin TERLA日文联机编目系统  "), w.frame()->GetTitle());
        // Positions inside the window, as the login screen puts them.
        struct Expected {
          int id;
          wxRect rect;
          bool shown;
        };
        for (const Expected& e : {Expected{IDC_USERNAME, {74, 214, 72, 18}, true},
                                  Expected{IDC_PASSWORD, {190, 214, 86, 18}, true},
                                  Expected{IDC_LOGIN, {280, 212, 46, 22}, true},
                                  Expected{IDC_FILES, {20, 212, 96, 22}, false},
                                  Expected{IDC_PIECES, {120, 212, 96, 22}, false},
                                  Expected{IDC_FILENAME, {220, 212, 260, 22}, false}}) {
          ASSERT_NE(nullptr, w.WidgetOf(e.id)) << e.id;
          EXPECT_EQ(e.rect, w.WidgetOf(e.id)->GetRect()) << e.id;
          EXPECT_EQ(e.shown, Shown(w, e.id)) << e.id;
        }
        for (int id : {IDC_BIB_FIELDS, IDC_HITS, IDC_TAB, IDC_PANE_PROGRESS, IDC_TOOLTIP_SWITCH, IDC_NEW_MESSAGE})
          EXPECT_FALSE(Shown(w, id)) << id;
        auto* login = dynamic_cast<wxButton*>(w.WidgetOf(IDC_LOGIN));
        ASSERT_NE(nullptr, login);
        EXPECT_EQ(U8(u8"登录"), login->GetLabel());
        EXPECT_EQ(wxFONTWEIGHT_BOLD, login->GetFont().GetWeight());
        auto* password = dynamic_cast<wxTextCtrl*>(w.WidgetOf(IDC_PASSWORD));
        ASSERT_NE(nullptr, password);
        EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));
        EXPECT_EQ(w.WidgetOf(IDC_USERNAME), wxWindow::FindFocus());
        colours = gui_test::SaveScreenshot(w, shot);
      })
      // The window's close box.
      .Then([&](DialogWindow& w) {
        closeHeard = true;
        w.frame()->Close();
      })
      .Start();
  int code = dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  EXPECT_TRUE(closeHeard);
  EXPECT_EQ(ui::IDCANCEL, code);
  EXPECT_FALSE(dialog.state().inWorkspace);
  EXPECT_GT(colours, 1) << shot;
  EXPECT_TRUE(ui::ModalStack().empty());
  // The start-up steps ran in the folder.
  EXPECT_TRUE(folder.app().Exists("Storage/Nii-Text.txt"));
}

}  // namespace
