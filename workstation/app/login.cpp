// The login button: the user's row from the server, the password and stop
// date checks, the login record, then the start-up worker.
#include <ctime>

#include "common/pieces.h"
#include "remote/requests/form_bodies.h"
#include "workstation/app/main_dialog.h"
#include "workstation/app/main_ids.h"
#include "common/romate/romate_session.h"
#include "workstation/session/startup_worker.h"

namespace workstation {

namespace {
// The login runs from the typed name to the start-up worker over one server session. OnLogin
// refuses empty input first; later failures go through one lambda that shows a message and sends
// PHASE_WORK_ENDED, which brings the login controls back. The login member is filled only after
// the password and stop date checks, and the login record needs its vekid. LocalTime gives the day
// for the stop date and the time for that record, 8 and 14 digits, which fit its buffer.
std::string LocalTime(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &local);
  return buf;
}

// Account names are letters and digits, at most 10: nothing else is sent, so
// a pattern character can never match other accounts.
bool ValidUserName(const std::string& name) {
  if (name.empty() || name.size() > 10) return false;
  for (char c : name)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}
}  // namespace

void CMainDialog::OnLogin() {
  std::string name = GetItemText(IDC_USERNAME);
  std::string password = GetItemText(IDC_PASSWORD);
  if (name.empty()) {
    ui::MessageBox(this, "用户名称不能为空！", "操作提示", ui::MB_ICONWARNING);
    return;
  }
  if (password.empty()) {
    ui::MessageBox(this, "密码不能为空！", "操作提示", ui::MB_ICONWARNING);
    return;
  }
  // Keeps a second login from being started while this one waits for the server. The two returns
  // above come earlier and so leave the controls enabled.
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) EnableItem(id, false);
  auto fail = [this](const std::string& text, const std::string& title) {
    ui::MessageBox(this, text, title, ui::MB_ICONWARNING);
    SendMessage(ui::WM_HOST_NOTIFY, HN_PHASE, PHASE_WORK_ENDED);
  };
  if (!ValidUserName(name)) return fail("用户错误！", "操作提示");

  common::RomateSession session(appDir, servers.project);
  switch (session.Open()) {
    case common::RomateSession::Opened::NotLoadable:
      return fail("TavrinRomate.dll加载失败！", "系统异常 MAIN-001");
    case common::RomateSession::Opened::NoExport:
      return fail("TavrinRomate.dll调用导出函数失败！", "系统异常 MAIN-002");
    case common::RomateSession::Opened::Ok:
      break;
  }
  auto answer = session.Send(requests::SelectUserContent(name));
  if (!answer.ok) return fail("用户登录 - " + answer.text, "系统异常 MAIN-003");
  // Exactly one account must answer.
  if (answer.text.empty() || answer.text.find('\n') != std::string::npos) return fail("用户错误！", "操作提示");
  const std::string& content = answer.text;
  if (common::PieceOr(content, common::kColumnSep, 0) != password) return fail("密码错误！", "操作提示");
  std::string today = LocalTime("%Y%m%d");
  if (!common::AccountOpenOn(common::PieceOr(content, common::kColumnSep, 6), today))
    return fail("已经停用！", "操作提示");
  std::string clientTime = LocalTime("%Y%m%d%H%M%S");

  // The answer doesn't contain the name, so it is put in front as column 0. That moves the others
  // up by one: the password, column 0 in content, is column 1 in the text FromUserRow gets.
  login = common::LoginFields::FromUserRow(name + std::string(common::kColumnSep) + content);
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) Item(id).Hide();

  auto recorded = session.Send(requests::InsertLogin(login.vekid, clientTime));
  // The controls are already hidden at this point; fail still works, because WorkEnded shows them
  // again as well as enabling them.
  if (!recorded.ok) return fail("记载登录 - " + recorded.text, "系统异常 MAIN-009");
  session.Close();
  StartStartupWorker(*this);
}

}  // namespace workstation
