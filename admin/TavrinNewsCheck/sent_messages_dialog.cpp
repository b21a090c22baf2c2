/*
 * Keeps one local file for each unread sent message and builds the table from those files, not
 * from the server's answers. FetchMessages writes them, and LoadMessages turns their names and
 * first lines back into rows. The file name carries sender, receiver, send time and server id, so
 * it ties a row both to its file and to its server record. WithdrawMessage asks the server for the
 * message again, deletes it there, and only then drops the row and the file.
 */
#include "sent_messages_dialog.h"

#include "admin/news_list/message_files.h"
#include "platform/fs/fs.h"
#include "platform/plugin/export.h"
#include "common/contracts/form_bodies.h"

namespace {

// Indexes into the columns set in SentFrame: the server id and the file name. Both columns have
// zero width, so the user does not see them, but the commands read them back as cell text.
constexpr int kId = 3, kFile = 4;

news::ListFrame SentFrame() {
  news::ListFrame f;
  f.className = "CSentMessagesDialog";
  f.caption = "未阅读留言";
  f.section = "--TavrinNewsCheck";
  f.columns = "接收人,80;发送时间,204;内容,744;数据库记录ID,0;文件名,0;接收人及单位,0;发送人及单位,0";
  f.folder = "Send";
  f.fileColumn = kFile;
  f.receiverColumn = 5;
  f.senderColumn = 6;
  f.notOpenTitle = "系统异常 NEWC-001";
  return f;
}

}  // namespace

CSentMessagesDialog::CSentMessagesDialog() : CMessageListDialog(SentFrame()) {
  OnCommand(news::ID_MESSAGE_DELETE, &CSentMessagesDialog::WithdrawMessage);
}

void CSentMessagesDialog::OnSetUp() {
  // Files left by a dialog that never closed would list messages long gone.
  ClearSendCache();
  CMessageListDialog::OnSetUp();
}

void CSentMessagesDialog::OnCancel() {
  ClearSendCache();
  CMessageListDialog::OnCancel();
}

// Enter closes the dialog as well: the cache goes with it.
void CSentMessagesDialog::OnOK() {
  ClearSendCache();
  CMessageListDialog::OnOK();
}

void CSentMessagesDialog::ClearSendCache() {
  for (const std::string& name : OwnFileNames()) fs::RemoveFile(FilePath(name));
}

void CSentMessagesDialog::FetchMessages() {
  auto session = OpenRomate("系统异常 NEWC-002");
  if (!session) return;
  std::vector<std::string> ids;
  if (!common::ParsePluginResultRows(session->SendRaw(requests::SelectSentMessageIds(OwnVekid())), ids)) {
    // On failure the first parsed row, if there is one, is the error text. Clearing the ids skips
    // the loop, yet the session is still closed and the end of the work still announced.
    RequestFailed("检测未阅读留言", ids.empty() ? std::string() : ids.front());
    ids.clear();
  }
  for (const std::string& id : ids) {
    // An id that fails the check is skipped before it can become part of a request or a file name.
    if (!news::IsServerId(id)) continue;
    common::PluginResult message = session->Send(requests::SelectSentMessage(id));
    if (!message.ok) {
      RequestFailed("提取未阅读留言", message.text);
      break;
    }
    // An ok answer without text means the message is gone since the ids were read, so it is passed
    // over without a report.
    auto row = message.text.empty() ? std::nullopt : news::ParseMessageRow(message.text);
    if (!row) continue;
    std::string name = news::SendFileName(OwnVekid(), row->party, row->sendTime, id);
    if (!news::IsSendFileName(name)) continue;
    if (!fs::WriteFileAtomic(FilePath(name), news::FileTextOf(row->content))) {
      ui::MessageBox(this, name + "文件写入失败！", "系统异常 NEWC-003", ui::MB_ICONERROR);
      // A failed write or request ends the loop, while an unusable row skips only itself; files
      // written before the failure stay and can be listed.
      break;
    }
  }
  session->Close();
  NotifyWorkEnded();
}

void CSentMessagesDialog::LoadMessages() {
  list.DeleteAllRows();
  for (const std::string& name : OwnFileNames()) {
    auto bytes = fs::ReadFile(FilePath(name));
    if (!bytes) continue;
    Party sender = LookUp(news::NameOwner(name));
    Party receiver = LookUp(news::NameParty(name));
    // The seven cells follow the column string of SentFrame; kId, kFile and the frame's receiver
    // and sender columns all depend on this order.
    list.AddRow({receiver.name, news::SendTimeText(news::NameSendTime(name)), news::Preview(news::FirstLine(*bytes)),
                 news::SendFileId(name), name, receiver.nameAndUnit, sender.nameAndUnit});
  }
  ShowCount("未阅读留言[ %d ]条");
  list.SortByColumn(1, false);
}

std::vector<ui::MenuItem> CSentMessagesDialog::PopupCommands(int) {
  return {news::MenuCommand(news::ID_MESSAGE_DELETE, "撤销发送", true)};
}

bool CSentMessagesDialog::DropRow(int row) {
  std::string name = list.control().CellText(row, kFile);
  Forget();
  if (!fs::RemoveFile(FilePath(name))) {
    ui::MessageBox(this, name + "文件删除失败！", "系统异常 NEWC-004", ui::MB_ICONERROR);
    // The table is rebuilt from the files still on disk, so the caller's row index is no longer
    // valid after a false result.
    LoadMessages();
    return false;
  }
  list.DeleteRow(row);
  return true;
}

// The local row and file go last. A failed request leaves both in place, so the command can be
// given again; an empty answer drops them without sending a delete.
void CSentMessagesDialog::WithdrawMessage() {
  int row = RememberedRow();
  if (row < 0) return;
  std::string id = list.control().CellText(row, kId);
  if (!news::IsServerId(id)) return;
  auto session = OpenRomate("系统异常 NEWC-005");
  if (!session) return;
  // A row already fetched by its receiver is gone: deleting would claim a
  // withdrawal that never happened.
  common::PluginResult current = session->Send(requests::SelectSentMessage(id));
  if (!current.ok) {
    RequestFailed("删除未阅读留言", current.text);
    session->Close();
    NotifyWorkEnded();
    return;
  }
  if (current.text.empty()) {
    session->Close();
    ui::MessageBox(this, "留言已被接收人读取，不能撤销！", "操作提示", ui::MB_ICONINFORMATION);
    DropRow(row);
    return;
  }
  common::PluginResult deleted = session->Send(requests::DeleteMessage(id));
  session->Close();
  if (!deleted.ok) {
    RequestFailed("删除未阅读留言", deleted.text);
    NotifyWorkEnded();
    return;
  }
  DropRow(row);
}

TAVRIN_PLUGIN_EXPORT(TavrinNewsCheck, common::RunPluginDialog<CSentMessagesDialog>)
