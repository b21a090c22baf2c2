/*
 * Moves received messages from the server into local files, lists those files and keeps the read
 * state in their names. FetchMessages has StoreMessage write each message before it deletes the
 * server row, so a run broken off in between leaves the message in both places and loses nothing.
 * Marking a message read or unread renames its file, so the file name cell, the read time cell and
 * the remembered name have to change together. The timer started by MessageShown marks through the
 * same method as the menu commands.
 */
#include "read_messages_dialog.h"

#include <ctime>

#include "admin/news_list/message_files.h"
#include "platform/fs/fs.h"
#include "platform/plugin/export.h"
#include "common/contracts/form_bodies.h"

namespace {

// Indexes into the columns set in ReadFrame. An empty read time cell is what marks a message as
// unread for the row colour, the timer and the menu alike.
constexpr int kFile = 4, kReadTime = 3;
constexpr ui::Colour kReadColour = 0xB4B4B4, kUnreadColour = 0, kBackColour = 0xFFFFFF;

news::ListFrame ReadFrame() {
  news::ListFrame f;
  f.className = "CReadMessagesDialog";
  f.caption = "阅读留言";
  f.section = "--TavrinNewsRead";
  f.columns = "发送人,80;发送时间,204;内容,540;阅读时间,204;文件名,0;发送人及单位,0;接收人及单位,0";
  f.folder = "News";
  f.fileColumn = kFile;
  f.receiverColumn = 6;
  f.senderColumn = 5;
  f.notOpenTitle = "系统异常 NEWR-001";
  return f;
}

// The formatted time must fit in 31 characters plus the terminator, as strftime leaves the buffer
// undefined when it does not. The format used below gives 14 digits: four for the year and two
// each for month, day, hour, minute and second.
std::string LocalNow(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace

CReadMessagesDialog::CReadMessagesDialog() : CMessageListDialog(ReadFrame()) {
  OnCommand(news::ID_MESSAGE_DELETE, &CReadMessagesDialog::DeleteMessage);
  OnCommand(news::ID_MESSAGE_READ, &CReadMessagesDialog::OnMarkRead);
  OnCommand(news::ID_MESSAGE_UNREAD, &CReadMessagesDialog::OnMarkUnread);
}

// The result steers FetchMessages: Written lets it delete the server row, Passed leaves that row
// and goes on to the next, WriteFailed ends the loop.
CReadMessagesDialog::Stored CReadMessagesDialog::StoreMessage(const std::string& row) {
  auto message = news::ParseMessageRow(row);
  if (!message) return Stored::Passed;
  std::string name = news::NewsFileName(OwnVekid(), message->party, message->sendTime, news::kUnreadTime);
  if (!news::IsNewsFileName(name)) return Stored::Passed;
  std::string path = FilePath(name);
  std::string bytes = news::FileTextOf(message->content);
  // A name already holding another message (two sent within one second)
  // is never overwritten: the row waits until the name is free.
  if (auto existing = fs::ReadFile(path)) return *existing == bytes ? Stored::Written : Stored::Passed;
  if (!fs::WriteFileAtomic(path, bytes)) {
    ui::MessageBox(this, name + "文件写入失败！", "系统异常 NEWR-003", ui::MB_ICONERROR);
    return Stored::WriteFailed;
  }
  return Stored::Written;
}

void CReadMessagesDialog::FetchMessages() {
  auto session = OpenRomate("系统异常 NEWR-002");
  if (!session) return;
  std::vector<std::string> ids;
  if (!common::ParsePluginResultRows(session->SendRaw(requests::SelectReceivedMessageIds(OwnVekid())), ids)) {
    RequestFailed("检测留言", ids.empty() ? std::string() : ids.front());
    // The failed query's rows hold an error text at most, so they must not be taken for ids by the
    // loop below.
    ids.clear();
  }
  for (const std::string& id : ids) {
    if (!news::IsServerId(id)) continue;
    common::PluginResult message = session->Send(requests::SelectReceivedMessage(id));
    if (!message.ok) {
      RequestFailed("提取留言", message.text);
      break;
    }
    if (message.text.empty()) continue;
    Stored stored = StoreMessage(message.text);
    if (stored == Stored::WriteFailed) break;
    if (stored == Stored::Passed) continue;
    // Sent only once the file holds the message. If the delete fails the row stays on the server,
    // and a later fetch meets it again.
    common::PluginResult deleted = session->Send(requests::DeleteMessage(id));
    if (!deleted.ok) {
      RequestFailed("删除留言", deleted.text);
      break;
    }
  }
  session->Close();
  NotifyWorkEnded();
}

void CReadMessagesDialog::ColourRow(int row) {
  bool read = !list.control().CellText(row, kReadTime).empty();
  // Sender, send time and content turn grey once the message is read and black when it is unread;
  // the read time column keeps its own colours.
  for (int c = 0; c <= 2; ++c) list.SetCellColors(row, c, read ? kReadColour : kUnreadColour, kBackColour);
}

void CReadMessagesDialog::LoadMessages() {
  list.DeleteAllRows();
  for (const std::string& name : OwnFileNames()) {
    auto bytes = fs::ReadFile(FilePath(name));
    if (!bytes) continue;
    // The owner in the file name is the user, who is the receiver here, and the party is the
    // sender. For Send files the two roles are the other way round.
    Party receiver = LookUp(news::NameOwner(name));
    Party sender = LookUp(news::NameParty(name));
    list.AddRow({sender.name, news::SendTimeText(news::NameSendTime(name)), news::Preview(news::FirstLine(*bytes)),
                 news::ReadTimeCell(news::NameReadTime(name)), name, sender.nameAndUnit, receiver.nameAndUnit});
  }
  ShowCount("留言[ %d ]条");
  for (int row = 0; row < list.GetRowCount(); ++row) ColourRow(row);
  list.SortByColumn(1, false);
}

void CReadMessagesDialog::MessageShown(int row) {
  if (list.control().CellText(row, kReadTime).empty()) SetTimer(IDT_AUTO_MARK_READ, 2000);
}

void CReadMessagesDialog::OnTimer(int id) {
  if (id != IDT_AUTO_MARK_READ) return CMessageListDialog::OnTimer(id);
  // Stopped at its first tick, so one start marks at most one message. The tick then acts on the
  // row remembered at that moment.
  KillTimer(IDT_AUTO_MARK_READ);
  int row = RememberedRow();
  // The tick marks only a message still unread: a read one keeps its time.
  if (row >= 0 && list.control().CellText(row, kReadTime).empty()) MarkMessageRead(true);
}

std::vector<ui::MenuItem> CReadMessagesDialog::PopupCommands(int row) {
  bool read = !list.control().CellText(row, kReadTime).empty();
  // Just one of the two marking commands gets true, depending on whether the message has a read
  // time.
  return {news::MenuCommand(news::ID_MESSAGE_DELETE, "删除", true),
          news::MenuCommand(news::ID_MESSAGE_READ, "已阅", !read),
          news::MenuCommand(news::ID_MESSAGE_UNREAD, "待读", read)};
}

void CReadMessagesDialog::MarkMessageRead(bool read) {
  int row = RememberedRow();
  if (row < 0) return;
  std::string digits = read ? LocalNow("%Y%m%d%H%M%S") : std::string(news::kUnreadTime);
  std::string oldName = list.control().CellText(row, kFile);
  std::string newName = news::WithReadTime(oldName, digits);
  // An unchanged name needs no rename, as when an unread message is marked unread; the cells are
  // then simply written again.
  if (newName != oldName && !fs::RenameFile(FilePath(oldName), FilePath(newName))) {
    ui::MessageBox(this, oldName + "文件改名失败！", "系统异常 NEWR-004", ui::MB_ICONERROR);
    Forget();
    // After a failed rename the cells may no longer match the disk, so the selection is dropped
    // and the table read anew from the files.
    LoadMessages();
    return;
  }
  // The next mark or delete finds the file through this cell, so it must hold the new name as soon
  // as the file does.
  list.SetCellText(row, kFile, newName);
  list.SetCellText(row, kReadTime, news::ReadTimeCell(digits));
  ColourRow(row);
  Remember(newName);
}

void CReadMessagesDialog::DeleteMessage() {
  int row = RememberedRow();
  if (row < 0) return;
  // Read before the row is forgotten and deleted, since this cell is the link to the file.
  std::string name = list.control().CellText(row, kFile);
  Forget();
  // Empties the kept text and the text on screen in one statement, so neither still holds the
  // deleted message.
  SetItemText(news::IDC_MESSAGE_TEXT, messageText = std::string());
  if (!fs::RemoveFile(FilePath(name))) {
    ui::MessageBox(this, name + "文件删除失败！", "系统异常 NEWR-004", ui::MB_ICONERROR);
    LoadMessages();
    return;
  }
  list.DeleteRow(row);
}

TAVRIN_PLUGIN_EXPORT(TavrinNewsRead, common::RunPluginDialog<CReadMessagesDialog>)
