/*
 * Asks the project server for the user's notices and then for waiting messages, both over one
 * session. The returned value tells the caller how to go on: a failed notice request stops the
 * set-up, while a session that does not open or a failed message check leads back to login.
 * Failures are reported here before the return, so the caller need not show them again.
 */
#include "workstation/workspace/server_checks.h"

#include "common/romate/romate_session.h"
#include "common/contracts/form_bodies.h"
#include "workstation/core/main_ids.h"
#include "workstation/dialogs/notice_dialog.h"
#include "workstation/plugins/plugin_call.h"

namespace workstation {

namespace {
constexpr std::string_view kUnread = "WARN=";
constexpr std::string_view kRead = "READ=";
// Both marks are five bytes long, so one constant cuts off either of them.
constexpr size_t kMarkBytes = 5;

std::string MarkedRead(std::string text) {
  // Every mark is changed, not just the first: "WARN=a WARN=b" becomes "READ=a READ=b". The search
  // resumes behind the replaced mark.
  for (size_t at = text.find(kUnread); at != std::string::npos; at = text.find(kUnread, at + kRead.size()))
    text.replace(at, kUnread.size(), kRead);
  return text;
}

// false when a request failed (reported).
bool ShowNotices(ui::Dialog& dialog, const MainState& state, common::RomateSession& session) {
  auto notices = session.Send(requests::SelectNotice(state.login.vekid));
  if (!notices.ok) {
    ShowFailure(dialog, "检测用户警告 - " + notices.text, "USER-005");
    return false;
  }
  const std::string& answer = notices.text;
  // An empty answer or one that starts with the read mark shows nothing and counts as success, so
  // the message check still follows.
  if (answer.empty() || answer.compare(0, kRead.size(), kRead) == 0) return true;
  CNoticeDialog notice;
  notice.appDir = state.folder.path();
  notice.title = answer.compare(0, kUnread.size(), kUnread) == 0 ? "系统通告" : "系统通知";
  notice.text = answer.size() > kMarkBytes ? answer.substr(kMarkBytes) : std::string();
  notice.DoModal();
  // A notice closed without the acknowledgement is not sent back as read, and this too is no
  // failure.
  if (!notice.acknowledged) return true;
  auto marked = session.Send(requests::UpdateNotice(MarkedRead(answer), state.login.vekid));
  if (!marked.ok) {
    ShowFailure(dialog, "检测用户警告 - " + marked.text, "USER-005");
    return false;
  }
  return true;
}
}  // namespace

ServerChecks CheckNoticesAndMessages(ui::Dialog& dialog, const MainState& state) {
  common::RomateSession session(state.folder.path(), state.servers.project);
  switch (session.Open()) {
    case common::RomateSession::Opened::NotLoadable:
      ShowFailure(dialog, "TavrinRomate.dll加载失败！", "MAIN-001");
      return ServerChecks::BackToLogin;
    case common::RomateSession::Opened::NoExport:
      ShowFailure(dialog, "TavrinRomate.dll调用导出函数失败！", "MAIN-002");
      return ServerChecks::BackToLogin;
    case common::RomateSession::Opened::Ok:
      break;
  }
  if (!ShowNotices(dialog, state, session)) return ServerChecks::Stopped;
  auto waiting = session.Send(requests::SelectWaitingMessage(state.login.vekid));
  if (!waiting.ok) {
    ShowFailure(dialog, "检测留言 - " + waiting.text, "MAIN-008");
    return ServerChecks::BackToLogin;
  }
  // The flag is passed both ways, so a sign left from an earlier check goes away when no message
  // waits.
  dialog.Item(IDC_NEW_MESSAGE).Show(!waiting.text.empty());
  return ServerChecks::Done;
}

}  // namespace workstation
