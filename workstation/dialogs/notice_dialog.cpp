#include "workstation/dialogs/notice_dialog.h"

#include "common/pieces.h"
#include "common/two_letter.h"
#include "platform/fs/fs.h"

namespace workstation {

namespace {
constexpr int kTextEdit = 2001;
constexpr int kAcknowledge = 3003;

std::string ToCrLf(const std::string& text, bool separatorsToo) {
  std::string out;
  for (char c : text) {
    if (c == '\n' || (separatorsToo && (c == common::kFS || c == common::kRS))) out += "\r\n";
    else out.push_back(c);
  }
  return out;
}
}  // namespace

CNoticeDialog::CNoticeDialog()
    : ui::Dialog("CNoticeDialog", "显示NII数据原文", ui::FromDialogUnits(0, 0, 400, 260)) {
  Add(ui::Kind::Edit, kTextEdit, ui::FromDialogUnits(7, 7, 386, 210), "",
      ui::kMultiLine | ui::kReadOnly | ui::kVScroll);
  Add(ui::Kind::CheckBox, kAcknowledge, ui::FromDialogUnits(7, 225, 220, 12), "已阅，下次启动不再显示此消息");
  Add(ui::Kind::Button, ui::IDOK, ui::FromDialogUnits(280, 238, 50, 14), "确定").Hide();
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(340, 238, 50, 14), "退出");
}

bool CNoticeDialog::OnInitDialog() {
  SetCaption(title);
  Item(kAcknowledge).Hide();
  std::string shown;
  if (title == "系统通告") {
    Item(kAcknowledge).Show();
    shown = ToCrLf(text, false);
  } else if (title == "系统通知") {
    shown = ToCrLf(text, false);
  } else {
    auto lines = fs::ReadLines(fs::Join(appDir, "Storage/Nii-Text.txt"));
    if (lines && !lines->empty()) shown = ToCrLf(common::DecodeTwoLetter(lines->front()), true);
  }
  Item(kTextEdit).SetText(shown);
  Item(kTextEdit).SetSel(0, 1);
  SetFocus(kTextEdit);
  CenterWindow();
  return true;
}

void CNoticeDialog::OnCancel() {
  // The check box is read before the dialog ends, so the caller finds the choice in acknowledged.
  acknowledged = Item(kAcknowledge).check();
  EndDialog(ui::IDCANCEL);
}

}  // namespace workstation
