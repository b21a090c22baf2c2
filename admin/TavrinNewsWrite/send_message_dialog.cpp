/*
 * Turns the typed text into one content string and inserts it on the server once for each ticked
 * receiver. The receivers go from the user files into a hidden table that does the sorting;
 * FillReceiverBox copies its rows into the check list and notes the vekid of each line in the same
 * pass. SendToReceivers finds a receiver by line index alone, so the list and lineVekids_ must be
 * rebuilt together. The checks on ticks and text all come before the session is opened, so a
 * refused message sends nothing.
 */
#include "send_message_dialog.h"

#include <cstdio>

#include "admin/news_list/user_entries.h"
#include "common/pieces.h"
#include "common/plugin_result.h"
#include "common/romate/romate_session.h"
#include "common/user_rows.h"
#include "platform/plugin/export.h"
#include "common/contracts/form_bodies.h"

namespace {

constexpr const char* kTip = "操作提示";

common::FrameOptions SendOptions() {
  common::FrameOptions options;
  options.section = "--TavrinNewsWrite";
  options.relayWhen = "1";
  options.fontControls = {IDC_SEND,      IDC_RECEIVERS, IDC_TEXT,      IDC_TICK_GROUP, IDC_TICK_ALL,
                          IDC_TICK_NONE, IDC_SORT_GROUP, IDC_SORT_VEKID, IDC_SORT_NAME,  IDC_SORT_UNIT};
  options.cancelAnswer = common::DoneAnswer("正常退出");
  return options;
}

}  // namespace

// Splits at line feeds, drops one carriage return before each and ends every line with RS, the
// last one too. "a\r\nb" gives a, RS, b, RS; "a\n" gives a, RS, RS, because an empty line follows
// the break. Empty text still gives one RS, so emptiness has to be tested on the text and not on
// the content.
std::string MessageContent(const std::string& text) {
  std::string content;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    content.append(line).push_back(common::kRS);
    // Tested after the append, so that the last line, which has no line feed, is kept.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return content;
}

// The widths count bytes, not characters: a name of four bytes gets six blanks, and a longer one
// is not cut but pushes the unit to the right. Only the padded head can be cut, at 511 bytes; the
// vekid is added outside the buffer and stays whole.
std::string ReceiverLine(const std::string& name, const std::string& unit, const std::string& vekid) {
  char head[512];
  std::snprintf(head, sizeof head, "%-10s%-30s", name.c_str(), unit.c_str());
  return std::string(head) + common::kRS + vekid;
}

CSendMessageDialog::CSendMessageDialog()
    : CPluginDialogOf("CSendMessageDialog", "发送留言", ui::FromDialogUnits(0, 0, 420, 300), SendOptions()) {
  SetIcon("Control/Tavrin.png");
  Add(ui::Kind::CheckListBox, IDC_RECEIVERS, ui::FromDialogUnits(7, 7, 300, 130), "", ui::kVScroll);
  Add(ui::Kind::Edit, IDC_TEXT, ui::FromDialogUnits(7, 144, 406, 126), "",
      ui::kMultiLine | ui::kWantReturn | ui::kVScroll).SetLimit(kMostTextBytes);
  Add(ui::Kind::GroupBox, IDC_TICK_GROUP, ui::FromDialogUnits(314, 4, 99, 48), "选中");
  Add(ui::Kind::Button, IDC_TICK_ALL, ui::FromDialogUnits(322, 16, 84, 14), "全选");
  Add(ui::Kind::Button, IDC_TICK_NONE, ui::FromDialogUnits(322, 33, 84, 14), "全清");
  Add(ui::Kind::GroupBox, IDC_SORT_GROUP, ui::FromDialogUnits(314, 56, 99, 81), "排序");
  Add(ui::Kind::Button, IDC_SORT_VEKID, ui::FromDialogUnits(322, 68, 84, 14), "VEKID");
  Add(ui::Kind::Button, IDC_SORT_NAME, ui::FromDialogUnits(322, 85, 84, 14), "姓名");
  Add(ui::Kind::Button, IDC_SORT_UNIT, ui::FromDialogUnits(322, 102, 84, 14), "单位");
  Add(ui::Kind::Button, IDC_SEND, ui::FromDialogUnits(300, 278, 53, 15), "发送");
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(360, 278, 53, 15), "退出");
  // Hidden because it serves only to hold and sort the rows; the user sees them through the check
  // list.
  Add(ui::Kind::ListView, IDC_RECEIVER_TABLE, ui::FromDialogUnits(0, 0, 10, 10), "",
      ui::kFullRowSelect | ui::kGridLines).Hide();
  receivers_.Attach(*this, IDC_RECEIVER_TABLE);
  receivers_.AddColumns("姓名,70;单位,372;ID,80");
  // The numbers are columns of the hidden table: 2 the ID, 0 the name, 1 the unit.
  Bind(IDC_SORT_VEKID, ui::Notify::Clicked, [this](const ui::Event&) { FillReceiverBox(2); });
  Bind(IDC_SORT_NAME, ui::Notify::Clicked, [this](const ui::Event&) { FillReceiverBox(0); });
  Bind(IDC_SORT_UNIT, ui::Notify::Clicked, [this](const ui::Event&) { FillReceiverBox(1); });
  Bind(IDC_TICK_ALL, ui::Notify::Clicked, [this](const ui::Event&) { TickAll(true); });
  Bind(IDC_TICK_NONE, ui::Notify::Clicked, [this](const ui::Event&) { TickAll(false); });
  On(IDC_SEND, ui::Notify::Clicked, &CSendMessageDialog::SendToReceivers);
}

void CSendMessageDialog::OnSetUp() { LoadReceivers(); }

void CSendMessageDialog::LoadReceivers() {
  const std::string& own = call().vekid;
  char ownType = common::FlagAt(call().userFlags, common::kFlagUserType);
  for (const news::UserEntry& e : news::ReadUserEntries(AppDir(), news::RowLine::First)) {
    if (e.vekid == own || !news::VisibleTo(ownType, e.type)) continue;
    // The mark "(S)" becomes part of the name cell, so it appears in the check list line and
    // counts when sorting by name.
    receivers_.AddRow({e.type == 'S' ? e.name + "(S)" : e.name, e.unit, e.vekid});
  }
  // The check list is still empty at this point; this first fill orders it by ID.
  FillReceiverBox(2);
}

void CSendMessageDialog::FillReceiverBox(int column) {
  receivers_.SortByColumn(column, true);
  std::vector<std::string> lines;
  // Emptied and refilled along with the lines: index i must stand for the same receiver in both,
  // or a tick would send the message to somebody else.
  lineVekids_.clear();
  for (int row = 0; row < receivers_.GetRowCount(); ++row) {
    std::vector<std::string> t = receivers_.GetRowTexts(row);
    lines.push_back(ReceiverLine(t[0], t[1], t[2]));
    lineVekids_.push_back(t[2]);
  }
  Item(IDC_RECEIVERS).SetItems(std::move(lines));
}

void CSendMessageDialog::TickAll(bool on) {
  ui::Control& box = Item(IDC_RECEIVERS);
  for (int i = 0; i < box.ItemCount(); ++i) box.SetItemChecked(i, on);
}

void CSendMessageDialog::SendToReceivers() {
  const std::string text = GetItemText(IDC_TEXT);
  ui::Control& box = Item(IDC_RECEIVERS);
  std::vector<std::string> ticked;
  for (int i = 0; i < box.ItemCount(); ++i)
    if (box.ItemChecked(i)) ticked.push_back(lineVekids_.at(static_cast<size_t>(i)));
  if (ticked.empty()) {
    ui::MessageBox(this, "没有选中接收人，不能发送！", kTip, ui::MB_ICONINFORMATION);
    return;
  }
  if (text.empty()) {
    ui::MessageBox(this, "没有留言内容，不能发送！", kTip, ui::MB_ICONINFORMATION);
    return;
  }
  std::string content = MessageContent(text);
  // The tests run on the converted content, the very string that is sent, and not on the text as
  // typed.
  if (common::FindAtBoundary(content, common::kPieceSep) != std::string::npos) {
    ui::MessageBox(this, "留言内容不能使用符号“◎”，建议替换为“●”！", kTip, ui::MB_ICONINFORMATION);
    return;
  }
  // The server marks its failures with this text: a content holding it
  // could never be fetched, nor any message behind it.
  if (content.find("_ERROR_WARN_=") != std::string::npos) {
    ui::MessageBox(this, "留言内容不能包含“_ERROR_WARN_=”！", kTip, ui::MB_ICONINFORMATION);
    return;
  }
  common::RomateSession session(call().project);
  session.SetSixthPiece(call().userFlags);
  switch (session.Open()) {
    case common::RomateSession::Opened::Ok: break;
    case common::RomateSession::Opened::NotLoadable:
      ui::MessageBox(this, "TavrinRomate.dll加载失败！", "系统异常 NEWW-001", ui::MB_ICONERROR);
      return;
    case common::RomateSession::Opened::NoExport: return;
  }
  // The first failure ends the sending, and rows already inserted stay. With five ticked and the
  // third refused, the first two receivers have the message and the last three do not.
  for (const std::string& vekid : ticked) {
    common::PluginResult sent = session.Send(requests::InsertMessage(vekid, call().vekid, content));
    if (!sent.ok) {
      ui::MessageBox(this, "发送留言 - " + sent.text, "系统异常 MAIN-003", ui::MB_ICONERROR);
      return;
    }
  }
  session.Close();
  // Reached only when every insert has succeeded. The text and the ticks are left as they are, so
  // pressing the button again sends the same message again.
  ui::MessageBox(this, "发送完毕！", kTip, ui::MB_ICONINFORMATION);
}

TAVRIN_PLUGIN_EXPORT(TavrinNewsWrite, common::RunPluginDialog<CSendMessageDialog>)
