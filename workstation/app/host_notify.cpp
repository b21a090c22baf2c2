// WM_HOST_NOTIFY: the end of the login and start-up work, the update
// hand-over, and the NII client's progress texts.
#include <cstdlib>

#include "platform/fs/fs.h"
#include "platform/shell/shell.h"
#include "workstation/app/main_dialog.h"
#include "workstation/app/main_ids.h"
#include "workstation/session/restart_handover.h"

namespace workstation {

// Messages from the login and start-up work move the dialog on: WorkEnded brings the login
// controls back, LoginDone goes into the workspace or ends the dialog for a restart. In a restart
// HandOverToLauncher passes the login on, and AcceptRestart restores it from the same pieces in
// the new process. For a status text lParam is the address of a zero-terminated string, which must
// stay valid during the call.
intptr_t CMainDialog::OnHostNotify(uintptr_t wParam, intptr_t lParam) {
  if (wParam == HN_PHASE && lParam == PHASE_WORK_ENDED) WorkEnded();
  else if (wParam == HN_PHASE && lParam == PHASE_LOGIN_DONE) LoginDone();
  else if (wParam == HN_STATUS_TEXT && lParam != 0) Item(IDC_PANE_PROGRESS).SetText(reinterpret_cast<const char*>(lParam));
  return 0;
}

// OnLogin disables these controls and later hides them, so both have to be undone before another
// try.
void CMainDialog::WorkEnded() {
  for (int id : {IDC_PIECES, IDC_FILES, IDC_FILENAME}) Item(id).Hide();
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) {
    Item(id).Show();
    Item(id).Enable();
  }
}

void CMainDialog::LoginDone() {
  for (int id : {IDC_PIECES, IDC_FILES, IDC_FILENAME}) Item(id).Hide();
  std::string romateExe = fs::Join(appDir, "Execute/TavrinRomate.exe");
  // The source is removed only after the copy succeeded; a failed copy leaves it for the next
  // login.
  if (fs::Exists(romateExe) && fs::CopyFile(romateExe, fs::Join(appDir, "Execute/TavrinRomate.dll")))
    fs::RemoveFile(romateExe);
  if (fs::Exists(fs::Join(appDir, "Tavrin.dll"))) {
    if (restarted) {
      // The launcher could not take the new program in: going back to it
      // would repeat at every start.
      ui::MessageBox(this, "新版主程序未能安装，请删除 [" + fs::Join(appDir, "Tavrin.dll") + "] 后重新登录。",
                     "系统异常 MAIN-085", ui::MB_ICONWARNING);
    } else if (HandOverToLauncher()) {
      EndDialog(ui::IDOK);
      return;
    }
  }
  SetCaption(std::string(ProductCaption()) + "用户：" + login.displayName + "(" + login.unitFullName + ")");
  // The third flag picks the server; flags shorter than three characters count as not "Y" and give
  // the training one.
  nii = login.userFlags.size() > 2 && login.userFlags[2] == 'Y' ? servers.niiProduction : servers.niiTraining;
  EnterMainScreen();
}

bool CMainDialog::HandOverToLauncher() {
  auto token = WriteRestartHandOver(appDir, login.niiPassword);
  // Without a token no launcher is started, and LoginDone goes on into the workspace with the
  // running program.
  if (!token) return false;
  std::string launcher = fs::Join(appDir, "Execute/TavrinEXE.exe");
  return shell::StartProgram(launcher, {launcher, "TAVRIN", appDir, login.ToHandOver()},
                             {{kRestartTokenVariable, *token}});
}

bool CMainDialog::AcceptRestart() {
  if (arguments_.size() != 3 || arguments_[0] != "TAVRIN") return false;
  const char* token = std::getenv(kRestartTokenVariable);
  // The order matches the argument list in HandOverToLauncher, without the program's own path.
  // appDir and login are written only once the password has been taken, so a false return leaves
  // them as they were.
  std::string dir = arguments_[1];
  auto password = TakeRestartHandOver(dir, token ? token : "");
  if (!password) return false;
  appDir = dir;
  login = common::LoginFields::FromHandOver(arguments_[2]);
  login.niiPassword = *password;
  return true;
}

void CMainDialog::EnterMainScreen() {
  // The workspace proper is built on this state: the login screen is gone.
  for (int id : {IDC_BACKGROUND, IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) Item(id).Hide();
  inWorkspace = true;
}

}  // namespace workstation
