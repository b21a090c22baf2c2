#include "workstation/session/startup_done.h"

#include <cstdlib>

#include "common/pieces.h"
#include "platform/clock/clock.h"
#include "platform/fs/fs.h"
#include "platform/shell/shell.h"
#include "workstation/login/account_check.h"
#include "workstation/session/restart_handover.h"

namespace workstation {

namespace {
// The login's checks of the handed-over account, but the password: the row
// must be the one account of that name, and of the vekid handed over.
AccountCheck CheckRestartAccount(const MainState& state, const std::string& accountName, const std::string& vekid) {
  if (!ValidUserName(accountName)) return {{}, "用户错误！", "操作提示"};
  common::RomateSession session(state.folder.path(), state.servers.project);
  if (auto refused = OpenAccountSession(session)) return *refused;
  AccountCheck account = CheckAccount(session, accountName, std::nullopt, wallclock::LocalTime("%Y%m%d"));
  if (account.admitted() && common::PieceOr(account.row, common::kColumnSep, common::kRowVekid) != vekid)
    return {{}, "用户错误！", "操作提示"};
  return account;
}

bool HandOverToLauncher(const MainState& state) {
  auto token = WriteRestartHandOver(state.folder.path(), state.accountName, state.login.niiPassword);
  if (!token) return false;
  std::string launcher = state.folder.File("Execute/TavrinEXE.exe");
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

bool AcceptRestart(ui::Dialog& dialog, const StartOptions& start, MainState& state) {
  if (!start.handedOverFields) return false;
  const char* token = std::getenv(kRestartTokenVariable);
  auto handOver = TakeRestartHandOver(start.folder.path(), token ? token : "");
  if (!handOver) return false;
  AccountCheck account = CheckRestartAccount(state, handOver->accountName,
                                             common::LoginFields::FromHandOver(*start.handedOverFields).vekid);
  if (!account.admitted()) {
    ui::MessageBox(&dialog, account.text, account.title, ui::MB_ICONWARNING);
    return false;
  }
  state.login = common::LoginFields::FromUserRow(account.row);
  state.login.niiPassword = handOver->niiPassword;
  state.accountName = handOver->accountName;
  return true;
}

}  // namespace workstation
