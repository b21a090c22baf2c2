/*
 * Handles both ends of a restart for a new main program. FinishStartup installs the delivered
 * plug-in, then starts the launcher if a new main program is waiting; AcceptRestart runs in the
 * restarted program and restores the login from the launcher's arguments and the hand-over file.
 */
#include "workstation/session/startup_done.h"

#include <cstdlib>

#include "platform/fs/fs.h"
#include "platform/shell/shell.h"
#include "workstation/session/restart_handover.h"

namespace workstation {

namespace {
bool HandOverToLauncher(const MainState& state) {
  auto token = WriteRestartHandOver(state.folder.path(), state.login.niiPassword);
  if (!token) return false;
  std::string launcher = state.folder.File("Execute/TavrinEXE.exe");
  // The launcher's path appears twice because the argument list starts with the program's own
  // name.
  return shell::StartProgram(launcher, {launcher, "TAVRIN", state.folder.path(), state.login.ToHandOver()},
                             {{kRestartTokenVariable, *token}});
}
}  // namespace

bool FinishStartup(ui::Dialog& dialog, MainState& state) {
  std::string romateExe = state.folder.File("Execute/TavrinRomate.exe");
  // The delivered file is deleted only after a successful copy, so a failed copy is tried again at
  // the next start.
  if (fs::Exists(romateExe) && fs::CopyFile(romateExe, state.folder.File("Execute/TavrinRomate.dll")))
    fs::RemoveFile(romateExe);
  std::string delivered = state.folder.File("Tavrin.dll");
  if (!fs::Exists(delivered)) return true;
  if (state.restarted) {
    // The launcher could not take the new program in: going back to it
    // would repeat at every start.
    ui::MessageBox(&dialog, "新版主程序未能安装，请删除 [" + delivered + "] 后重新登录。", "系统异常 MAIN-085",
                   ui::MB_ICONWARNING);
    return true;
  }
  // If the hand-over cannot be written or the launcher does not start, this gives true and the
  // current program carries on.
  return !HandOverToLauncher(state);
}

bool AcceptRestart(const StartOptions& start, MainState& state) {
  if (!start.handedOverFields) return false;
  const char* token = std::getenv(kRestartTokenVariable);
  auto password = TakeRestartHandOver(start.folder.path(), token ? token : "");
  if (!password) return false;
  // The state is touched only once the password is in hand. The password is set second, since this
  // assignment replaces the whole login.
  state.login = common::LoginFields::FromHandOver(*start.handedOverFields);
  state.login.niiPassword = *password;
  return true;
}

}  // namespace workstation
