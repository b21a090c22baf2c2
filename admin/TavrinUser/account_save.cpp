// Save: the checks, then the changes into the server's own row, the
// user-list stamp, and the own file rewritten from the row the server holds.
#include <ctime>

#include "common/pieces.h"
#include "common/plugin_result.h"
#include "common/user_rows.h"
#include "common/contracts/form_bodies.h"
#include "user_account_dialog.h"

using namespace account;

namespace {

constexpr const char* kNotice = "操作提示";
constexpr const char* kRequestFailed = "系统异常 MAIN-003";

// Gives the local time as 14 digits, such as 20240305140709. std::localtime returns storage shared
// by the whole process, so the result is formatted at once and no pointer to it is kept.
std::string LocalStamp() {
  std::time_t now = std::time(nullptr);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", std::localtime(&now));
  return text;
}

// Empty pieces are dropped, so a line break at the end of the answer does not count as a row:
// "a\nb\n" gives two rows. The callers' tests for exactly one row rest on this.
std::vector<std::string> AnswerRows(const std::string& text) {
  std::vector<std::string> rows;
  for (const std::string& row : common::SplitPieces(text, "\n"))
    if (!row.empty()) rows.push_back(row);
  return rows;
}

}  // namespace

namespace {
// The account's content fields of every server row of the name (at most 20).
bool SelectContents(ui::Dialog* owner, common::RomateSession& session, const std::string& accountName,
                    std::vector<std::string>& contents) {
  // A failed request is reported here and leaves contents untouched. An answer without rows is
  // still a success, so callers must look at the count themselves.
  auto answer = session.Send(requests::SelectUserContent(accountName));
  if (!answer.ok) {
    ui::MessageBox(owner, "提取用户信息 - " + answer.text, kRequestFailed, ui::MB_ICONWARNING);
    return false;
  }
  contents = AnswerRows(answer.text);
  return true;
}

std::string ContentVekid(const std::string& content) {
  return common::PieceOr(content, common::kColumnSep, account::kVekid);
}

void NotOwnAccount(ui::Dialog* owner, const std::string& accountName) {
  ui::MessageBox(owner, "服务器上的帐号“" + accountName + "”不是本用户的帐号，未作修改！", kNotice,
                 ui::MB_ICONWARNING);
}
}  // namespace

bool CUserAccountDialog::FetchOwnContent(common::RomateSession& session, const std::string& accountName,
                                         account::Content& content) {
  std::vector<std::string> contents;
  if (!SelectContents(this, session, accountName, contents)) return false;
  // No row means the name is unknown, and several rows would leave it open which one is meant. The
  // update that follows names the account only by its name, so anything but one own row stops the
  // save.
  if (contents.size() != 1 || ContentVekid(contents[0]) != OwnVekid()) {
    NotOwnAccount(this, accountName);
    return false;
  }
  content = common::SplitPieces(contents[0], common::kColumnSep);
  // Pads a short row with empty fields and cuts surplus ones, so that indexing with any
  // ContentField below kContentFields stays in range and the comparison with the merged content is
  // between equal lengths.
  content.resize(kContentFields);
  return true;
}

bool CUserAccountDialog::FetchOwnRow(common::RomateSession& session, const std::string& accountName,
                                     std::string& row) {
  auto answer = session.Send(requests::SelectUserRow(accountName));
  if (!answer.ok) {
    ui::MessageBox(this, "提取用户信息 - " + answer.text, kRequestFailed, ui::MB_ICONWARNING);
    return false;
  }
  std::vector<std::string> rows = AnswerRows(answer.text);
  // The vekid is taken at its position in the whole row, which is counted differently from the
  // content's own kVekid used by ContentVekid.
  if (rows.size() != 1 || common::PieceOr(rows[0], common::kColumnSep, common::kRowVekid) != OwnVekid()) {
    NotOwnAccount(this, accountName);
    return false;
  }
  row = rows[0];
  return true;
}

bool CUserAccountDialog::NameTakenOnServer(common::RomateSession& session, const std::string& accountName,
                                           bool& failed) {
  std::vector<std::string> contents;
  // When the request fails, contents stays empty, the loop finds nothing and the method returns
  // false. False therefore means "free" only while failed is false too. Rows of the own vekid do
  // not count as taken.
  failed = !SelectContents(this, session, accountName, contents);
  for (const std::string& content : contents)
    if (ContentVekid(content) != OwnVekid()) return true;
  return false;
}

// A failure here is only shown. The change before it already stands on the server, so the save
// goes on.
void CUserAccountDialog::RenewUserStamp(common::RomateSession& session) {
  auto answer = session.Send(requests::UpdateUserStamp(LocalStamp()));
  if (!answer.ok) ui::MessageBox(this, "更新修改日期 - " + answer.text, kRequestFailed, ui::MB_ICONWARNING);
}

void CUserAccountDialog::SaveAccount() {
  std::string name = GetItemText(IDC_ACCOUNT);
  account::Content edited = ControlsContent();
  std::string refusal = CheckAccountName(name);
  if (refusal.empty()) refusal = CheckPassword(edited[kPassword], GetItemText(IDC_REPEAT));
  for (ContentField f : EditableFields()) {
    if (!refusal.empty()) break;
    if (common::HoldsControlByte(edited[f]))
      refusal = "“" + FieldCaption(f) + "”中不能使用回车、换行、制表符等控制字符！";
    else if (!FitsRowField(edited[f]))
      refusal = "姓名、通讯地址、电话和E-Mail中不能使用“〓”或“_ERROR_WARN_=”！";
  }
  if (refusal.empty() && name != accountRead_ && UsedByAnotherUser(name)) refusal = "用户名已有人使用！";
  if (!refusal.empty()) {
    ui::MessageBox(this, refusal, kNotice, ui::MB_ICONWARNING);
    return;
  }

  common::RomateSession session(call().project);
  switch (session.Open()) {
    case common::RomateSession::Opened::NotLoadable:
      ui::MessageBox(this, "TavrinRomate.dll加载失败！", "系统异常 USER-001", ui::MB_ICONWARNING);
      return;
    case common::RomateSession::Opened::NoExport:
      return;
    case common::RomateSession::Opened::Ok:
      break;
  }
  // Rights and every field not open to change here come from the server's
  // row, never from the local file.
  account::Content server;
  if (!FetchOwnContent(session, accountRead_, server)) return;
  bool renaming = name != accountRead_;
  if (renaming) {
    bool failed = false;
    if (NameTakenOnServer(session, name, failed)) {
      EnableItem(ui::IDOK, false);
      ui::MessageBox(this, "用户名已有人使用！", kNotice, ui::MB_ICONWARNING);
      return;
    }
    if (failed) return;
  }
  account::Content sent = MergeChanges(server, contentRead_, edited);

  bool contentSaved = false;
  if (sent != server) {
    auto answer = session.Send(requests::UpdateUserContent(JoinContent(sent), accountRead_));
    if (!answer.ok) {
      ui::MessageBox(this, "更新用户信息 - " + answer.text, kRequestFailed, ui::MB_ICONWARNING);
      return;   // the answer keeps what earlier saves of this dialog did
    }
    contentSaved = true;
    // A rename saved before in this dialog stays the answer.
    if (result != common::DoneAnswer("修改用户名")) result = common::DoneAnswer("修改用户信息");
    RenewUserStamp(session);
  }
  bool renamed = false;
  if (renaming) {
    auto answer = session.Send(requests::RenameUser(name, accountRead_));
    if (!answer.ok) {
      ui::MessageBox(this, "更新用户名称 - " + answer.text, kRequestFailed, ui::MB_ICONWARNING);
      // A content saved before stays saved and is still brought home.
      if (!contentSaved) return;
    } else {
      renamed = true;
      result = common::DoneAnswer("修改用户名");
      RenewUserStamp(session);
    }
  }
  std::string row;
  if (!FetchOwnRow(session, renamed ? name : accountRead_, row)) return;
  session.Close();
  // Written under the own vekid only: FetchOwnRow has checked the row's.
  common::WriteUserFile(AppDir(), row);
  // The saved row is the new base, so a second save reaches it.
  FillControls(common::PieceOr(row, common::kColumnSep, common::kRowUsername), ContentOfRow(row));
  EnableItem(ui::IDOK, false);
  ui::MessageBox(this, "用户信息保存完毕！", kNotice, ui::MB_ICONINFORMATION);
}
