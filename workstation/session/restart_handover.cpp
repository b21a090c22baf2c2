#include "workstation/session/restart_handover.h"

#include <cstdlib>
#include <ctime>

#include "common/pieces.h"
#include "platform/clock/clock.h"
#include "platform/fs/fs.h"
#include "platform/secret/secret.h"
#include "platform/shell/shell.h"
#include "workstation/login/account_check.h"

namespace workstation {

namespace {
constexpr long kMaxAgeSeconds = 300;

std::string HandOverPath(const std::string& appDir) { return fs::Join(appDir, "Storage/Restart.tok"); }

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
}  // namespace

std::optional<std::string> WriteRestartHandOver(const std::string& appDir, const std::string& accountName,
                                                const std::string& niiPassword) {
  if (accountName.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  std::string token = secret::RandomToken();
  auto sealed = secret::Protect(appDir, niiPassword);
  if (!sealed) return std::nullopt;
  std::string path = HandOverPath(appDir);
  std::string body =
      token + "\n" + std::to_string(std::time(nullptr)) + "\n" + *sealed + "\n" + accountName + "\n";
  // Owner-only from the first byte: write, then narrow, then rename in place.
  if (!fs::WriteFile(path + ".new", "") || !fs::SetOwnerOnly(path + ".new") ||
      !fs::WriteFile(path + ".new", body) || !fs::RenameFile(path + ".new", path))
    return std::nullopt;
  return token;
}

std::optional<RestartHandOver> TakeRestartHandOver(const std::string& appDir, const std::string& token) {
  std::string path = HandOverPath(appDir);
  auto lines = fs::ReadLines(path);
  fs::RemoveFile(path);
  if (!lines || lines->size() < 4 || token.empty() || (*lines)[0] != token) return std::nullopt;
  long written = std::atol((*lines)[1].c_str());
  long now = static_cast<long>(std::time(nullptr));
  if (written <= 0 || now < written || now - written > kMaxAgeSeconds) return std::nullopt;
  auto password = secret::Unprotect(appDir, (*lines)[2]);
  if (!password) return std::nullopt;
  return RestartHandOver{(*lines)[3], *password};
}

bool HandOverToLauncher(const MainState& state) {
  auto token = WriteRestartHandOver(state.folder.path(), state.accountName, state.login.niiPassword);
  if (!token) return false;
  std::string launcher = state.folder.File("Execute/TavrinEXE.exe");
  return shell::StartProgram(launcher, {launcher, "TAVRIN", state.folder.path(), state.login.ToHandOver()},
                             {{kRestartTokenVariable, *token}});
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
