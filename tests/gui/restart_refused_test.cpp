// The restart after an update on the desktop, when the project server cannot
// confirm the account: the login's message is shown in a box over the
// starting window, and once the user presses OK the login screen comes
// instead of the workspace.
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <cstdlib>
#include <string>

#include "platform/fs/fs.h"
#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/login_folder.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/main_ids.h"
#include "workstation/session/restart_handover.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;
using namespace workstation;

// The toolkit's modal box over the program's window, when one is shown.
wxDialog* ShownBox() {
  for (wxWindow* top : wxTopLevelWindows) {
    auto* box = dynamic_cast<wxDialog*>(top);
    if (box != nullptr && box->IsShown() && box->IsModal()) return box;
  }
  return nullptr;
}

TEST(GuiRestart, AnAccountTheServerCannotConfirmGoesBackToTheLoginScreen) {
  REQUIRE_DISPLAY();
  // Tavrin.sys names a port where no server listens.
  gui_test::LoginScreenFolder folder;
  ASSERT_TRUE(folder.ok());
  auto token = WriteRestartHandOver(folder.app().path(), "wang", "nii-secret");
  ASSERT_TRUE(token.has_value());
  setenv(kRestartTokenVariable, token->c_str(), 1);

  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(),
                                 {"TAVRIN", folder.app().path(), "0000007〓管理员〓某单位〓全部〓SCYYYYYYYYYYY〓〓〓〓"}));
  wxString boxTitle;
  bool loginShown = false;
  Driver drive;
  drive
      .Until([&](DialogWindow&) {
        wxDialog* box = ShownBox();
        if (box == nullptr) return false;
        boxTitle = box->GetTitle();
        wxWindow* ok = box->FindWindow(wxID_OK);
        if (ok == nullptr) return false;
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        ok->GetEventHandler()->ProcessEvent(click);
        return true;
      })
      .Until([](DialogWindow& w) {
        return ShownBox() == nullptr && w.WidgetOf(IDC_LOGIN) && w.WidgetOf(IDC_LOGIN)->IsShown() &&
               w.frame()->IsShown();
      })
      .Then([&](DialogWindow& w) {
        loginShown = w.WidgetOf(IDC_USERNAME)->IsShown() && w.WidgetOf(IDC_PASSWORD)->IsShown();
        EXPECT_EQ(U8(u8"Tavrin TERLA日文联机编目系统  "), w.frame()->GetTitle());
        w.frame()->Close();
      })
      .Start();
  int code = dialog.DoModal();
  unsetenv(kRestartTokenVariable);
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ(ui::IDCANCEL, code);
  EXPECT_EQ(U8(u8"系统异常 MAIN-003"), boxTitle);
  EXPECT_TRUE(loginShown);
  EXPECT_FALSE(dialog.state().inWorkspace);
  EXPECT_FALSE(dialog.state().restarted);
  EXPECT_TRUE(dialog.state().login.userFlags.empty());
  EXPECT_FALSE(folder.app().Exists("Storage/Restart.tok"));
  EXPECT_TRUE(ui::ModalStack().empty());
}

}  // namespace
