#include "admin/news_list/message_list_dialog.h"

#include <algorithm>
#include <cstdio>

#include "admin/news_list/message_files.h"
#include "admin/news_list/user_entries.h"
#include "common/plugin_result.h"
#include "platform/fs/fs.h"

namespace news {
namespace {

common::FrameOptions ListOptions(const ListFrame& frame) {
  common::FrameOptions options;
  options.section = frame.section;
  options.relayWhen = "Y";
  options.listId = IDC_MESSAGE_LIST;
  options.fontControls = {IDC_MESSAGE_LIST, IDC_MESSAGE_TEXT, IDC_MESSAGE_COUNT};
  // Built in place: a move-assignment here trips a false -Wrestrict in GCC 12.
  options.cancelAnswer.assign(common::kDoneMark).append("正常退出");
  return options;
}

}  // namespace

CMessageListDialog::CMessageListDialog(ListFrame frame)
    : CPluginDialogOf(frame.className, frame.caption, ui::FromDialogUnits(0, 0, 560, 330), ListOptions(frame)),
      frame_(std::move(frame)) {
  SetIcon("Control/Tavrin.png");
  Add(ui::Kind::ListView, IDC_MESSAGE_LIST, ui::FromDialogUnits(7, 7, 546, 170), "",
      ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect);
  Add(ui::Kind::Edit, IDC_MESSAGE_TEXT, ui::FromDialogUnits(7, 182, 546, 110), "",
      ui::kMultiLine | ui::kReadOnly | ui::kVScroll);
  Add(ui::Kind::Static, IDC_MESSAGE_COUNT, ui::FromDialogUnits(380, 302, 110, 12), "", ui::kAlignRight);
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(500, 299, 53, 15), "退出");
  Add(ui::Kind::ListView, IDC_ADDRESS_LIST, ui::FromDialogUnits(0, 0, 10, 10), "",
      ui::kFullRowSelect | ui::kGridLines).Hide();
  addresses.Attach(*this, IDC_ADDRESS_LIST);
  addresses.AddColumns("ID,80;姓名,70;单位,372");
  list.Attach(*this, IDC_MESSAGE_LIST);
  list.AddColumns(frame_.columns);
  On(IDC_MESSAGE_LIST, ui::Notify::Clicked, &CMessageListDialog::ShowMessage);
  On(IDC_MESSAGE_LIST, ui::Notify::RightClicked, &CMessageListDialog::OpenPopup);
  OnMessage(ui::WM_HOST_NOTIFY, &CMessageListDialog::OnHostNotify);
}

void CMessageListDialog::OnSetUp() {
  LoadAddressList();
  // The fetch is put off to a timer so that set-up can finish first. The addresses are already
  // loaded by then, ready for LookUp.
  SetTimer(IDT_START_WORK, 100);
}

void CMessageListDialog::OnTimer(int id) {
  if (id != IDT_START_WORK) return;
  // Stopped before the fetch starts, so that a further tick, for instance while a message box is
  // open, cannot start it a second time.
  KillTimer(IDT_START_WORK);
  FetchMessages();
}

intptr_t CMessageListDialog::OnHostNotify(uintptr_t wParam, intptr_t lParam) {
  // Both values must match; other host messages and phases are ignored.
  if (wParam == static_cast<uintptr_t>(HN_PHASE) && lParam == PHASE_WORK_ENDED) LoadMessages();
  return 0;
}

void CMessageListDialog::NotifyWorkEnded() { SendMessage(ui::WM_HOST_NOTIFY, HN_PHASE, PHASE_WORK_ENDED); }

void CMessageListDialog::LoadAddressList() {
  addresses.DeleteAllRows();
  for (const UserEntry& e : ReadUserEntries(AppDir(), RowLine::First)) addresses.AddRow({e.vekid, e.name, e.unit});
}

CMessageListDialog::Party CMessageListDialog::LookUp(const std::string& vekid) {
  int row = addresses.FindRow(0, vekid);
  // An unknown vekid stands in for the name, and the longer text stays empty. A known one with the
  // name Li and the unit Library gives "Li" and "Li(Library)".
  if (row < 0) return Party{vekid, std::string()};
  std::vector<std::string> texts = addresses.GetRowTexts(row);
  return Party{texts[1], texts[1] + "(" + texts[2] + ")"};
}

std::unique_ptr<common::RomateSession> CMessageListDialog::OpenRomate(const std::string& loadFailTitle) {
  auto session = std::make_unique<common::RomateSession>(call().project);
  session->SetSixthPiece(call().romateSixthPiece);
  switch (session->Open()) {
    case common::RomateSession::Opened::Ok: return session;
    case common::RomateSession::Opened::NotLoadable:
      ui::MessageBox(this, "TavrinRomate.dll加载失败！", loadFailTitle, ui::MB_ICONERROR);
      return nullptr;
    case common::RomateSession::Opened::NoExport: return nullptr;
  }
  return nullptr;
}

void CMessageListDialog::RequestFailed(const std::string& operation, const std::string& message) {
  ui::MessageBox(this, operation + " - " + message, "系统异常 MAIN-003", ui::MB_ICONERROR);
}

std::vector<std::string> CMessageListDialog::OwnFileNames() {
  std::vector<std::string> names;
  if (!IsVekid(OwnVekid())) return names;
  bool news = frame_.folder == "News";
  for (const fs::Entry& e : fs::List(fs::Join(AppDir(), frame_.folder), frame_.folder + OwnVekid() + "*.txt")) {
    if (e.directory) continue;
    if (news ? IsNewsFileName(e.name) : IsSendFileName(e.name)) names.push_back(e.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string CMessageListDialog::FilePath(const std::string& name) const {
  return fs::Join(AppDir(), frame_.folder + "/" + name);
}

// Searches by file name, as a reload may have moved the row; -1 as long as no message has been
// picked.
int CMessageListDialog::RememberedRow() {
  return remembered_.empty() ? -1 : list.FindRow(frame_.fileColumn, remembered_);
}

// The format must hold exactly one conversion that fits the row count, such as %d. Text beyond 63
// bytes is cut off.
void CMessageListDialog::ShowCount(const std::string& format) {
  char text[64];
  std::snprintf(text, sizeof text, format.c_str(), list.GetRowCount());
  SetItemText(IDC_MESSAGE_COUNT, text);
}

void CMessageListDialog::ShowMessage() {
  int row = list.control().FirstSelectedRow();
  if (row < 0) return;
  std::vector<std::string> texts = list.GetRowTexts(row);
  // Remembered before the file is read, so the row stays the current one even if its file cannot
  // be opened. The text box then keeps what it showed before.
  remembered_ = texts[frame_.fileColumn];
  auto bytes = fs::ReadFile(FilePath(remembered_));
  if (!bytes) {
    ui::MessageBox(this, remembered_ + "文件没打开！", frame_.notOpenTitle, ui::MB_ICONERROR);
    return;
  }
  messageText = ShownText(texts[frame_.receiverColumn], *bytes, texts[frame_.senderColumn]);
  SetItemText(IDC_MESSAGE_TEXT, messageText);
  // Called last, when the text is already on display; a file that could not be read never gets
  // this far.
  MessageShown(row);
}

void CMessageListDialog::OpenPopup() {
  int row = list.control().FirstSelectedRow();
  if (row < 0) return;
  // A right click makes this row the remembered one without opening its message, so the text box
  // may still show another.
  remembered_ = list.control().CellText(row, frame_.fileColumn);
  ui::MenuItem popup = MenuCommand(0, "管理");
  popup.children = PopupCommands(row);
  TrackPopupMenu(popup);
}

}  // namespace news
