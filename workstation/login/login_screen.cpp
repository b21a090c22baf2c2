#include "workstation/login/login_screen.h"

#include "common/contracts/host_notify.h"
#include "common/romate/romate_session.h"
#include "platform/clock/clock.h"
#include "common/contracts/form_bodies.h"
#include "workstation/core/main_ids.h"
#include "workstation/login/account_check.h"

namespace workstation {

LoginScreen::LoginScreen(ui::Dialog& dialog, MainState& state, std::function<void()> loggedIn)
    : dialog_(dialog), state_(state), loggedIn_(std::move(loggedIn)) {
  // The handler captures this, so the screen must outlive the dialog's clicks.
  dialog_.Bind(IDC_LOGIN, ui::Notify::Clicked, [this](const ui::Event&) { OnLogin(); });
}

void LoginScreen::LayOut() {
  dialog_.MoveWindow(ui::Rect{0, 0, 604, 282});
  dialog_.CenterWindow();
  dialog_.Item(IDC_BACKGROUND).Move(ui::Rect{0, 0, 604, 282});
  dialog_.Item(IDC_USERNAME).Move(ui::Rect{74, 214, 72, 18});
  dialog_.Item(IDC_PASSWORD).Move(ui::Rect{190, 214, 86, 18});
  dialog_.Item(IDC_LOGIN).Move(ui::Rect{280, 212, 46, 22});
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) dialog_.Item(id).Show();
  // The progress controls share the strip of the login controls: this bar spans x 20 to 116 and
  // the user name starts at 74. That is why one group is hidden whenever the other is shown.
  dialog_.Item(IDC_FILES).Move(ui::Rect{20, 212, 96, 22});
  dialog_.Item(IDC_PIECES).Move(ui::Rect{120, 212, 96, 22});
  dialog_.Item(IDC_FILENAME).Move(ui::Rect{220, 212, 260, 22});
  for (int id : {IDC_FILES, IDC_PIECES, IDC_FILENAME}) dialog_.Item(id).Hide();
  dialog_.Item(IDC_LOGIN).SetFont(ui::Font{"宋体", 14, true});
  dialog_.SetFocus(IDC_USERNAME);
}

void LoginScreen::ShowAgain() {
  for (int id : {IDC_PIECES, IDC_FILES, IDC_FILENAME}) dialog_.Item(id).Hide();
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) {
    dialog_.Item(id).Show();
    dialog_.Item(id).Enable();
  }
}

void LoginScreen::Fail(const std::string& text, const std::string& title) {
  ui::MessageBox(&dialog_, text, title, ui::MB_ICONWARNING);
  // Sent after the message box is closed, and handled before Fail returns.
  dialog_.SendMessage(ui::WM_HOST_NOTIFY, contracts::HN_PHASE, contracts::PHASE_WORK_ENDED);
}

void LoginScreen::OnLogin() {
  std::string name = dialog_.GetItemText(IDC_USERNAME);
  std::string password = dialog_.GetItemText(IDC_PASSWORD);
  if (name.empty()) {
    ui::MessageBox(&dialog_, "用户名称不能为空！", "操作提示", ui::MB_ICONWARNING);
    return;
  }
  if (password.empty()) {
    ui::MessageBox(&dialog_, "密码不能为空！", "操作提示", ui::MB_ICONWARNING);
    return;
  }
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) dialog_.EnableItem(id, false);
  if (!ValidUserName(name)) return Fail("用户错误！", "操作提示");

  common::RomateSession session(state_.folder.path(), state_.servers.project);
  if (auto refused = OpenAccountSession(session)) return Fail(refused->text, refused->title);
  AccountCheck account = CheckAccount(session, name, password, wallclock::LocalTime("%Y%m%d"));
  if (!account.admitted()) return Fail(account.text, account.title);
  std::string clientTime = wallclock::LocalTime("%Y%m%d%H%M%S");

  state_.login = common::LoginFields::FromUserRow(account.row);
  state_.accountName = name;
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) dialog_.Item(id).Hide();

  auto recorded = session.Send(requests::InsertLogin(state_.login.vekid, clientTime));
  if (!recorded.ok) return Fail("记载登录 - " + recorded.text, "系统异常 MAIN-009");
  session.Close();
  loggedIn_();
}

}  // namespace workstation
