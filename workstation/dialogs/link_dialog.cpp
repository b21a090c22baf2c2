/*
 * Shows a message with one link whose page follows from the dialog's title. The caller sets
 * appDir, title and message before the dialog opens, since OnInitDialog reads them once. From then
 * on the dialog passes mouse messages and timer ticks to the link label, which does the hovering
 * and opening itself.
 */
#include "workstation/dialogs/link_dialog.h"

#include "common/app_folder/outside_pages.h"

namespace workstation {

namespace {
constexpr int kMessage = 3001;
constexpr int kLink = 3002;
constexpr int kIcon = 1000;
}  // namespace

CLinkDialog::CLinkDialog() : ui::Dialog("CLinkDialog", "更新版提示", ui::FromDialogUnits(0, 0, 300, 130)) {
  Add(ui::Kind::Picture, kIcon, ui::FromDialogUnits(10, 10, 20, 20)).SetImage("Control/Tavrin.png");
  Add(ui::Kind::Static, kMessage, ui::FromDialogUnits(40, 10, 250, 70), "", ui::kMultiLine);
  Add(ui::Kind::HyperLink, kLink, ui::FromDialogUnits(40, 85, 250, 12), "");
  Add(ui::Kind::Button, ui::IDOK, ui::FromDialogUnits(125, 108, 50, 14), "确定", ui::kDefaultButton);
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(240, 108, 50, 14), "取消").Hide();
}

// Titles are compared whole, so a caption changed elsewhere must be changed here too.
std::string CLinkDialog::TargetForTitle(const std::string& appDir, const std::string& title) {
  if (title == "系统配置文件" || title == "软件系统网站") return common::OutsidePage(appDir, common::kProductPage);
  if (title == "书目检索服务") return common::OutsidePage(appDir, common::kNiiSearchPage);
  if (title == "检查运行状态") return common::OutsidePage(appDir, common::kNiiStatusPage);
  if (title == "查阅日本假日") return common::OutsidePage(appDir, common::kHolidayPage);
  if (title == "查阅日本年号") return common::OutsidePage(appDir, common::kEraNamesPage);
  return {};
}

bool CLinkDialog::OnInitDialog() {
  std::string target = TargetForTitle(appDir, title);
  // The link is not attached yet, so SetTarget only stores the target and Attach then writes it
  // into the empty label. In the other branch the label gets the text and Attach takes it as the
  // target; a known title whose page comes back empty also ends there.
  if (!target.empty()) link.SetTarget(target);
  // The label's own text, kept as the target under any other title: the
  // product page, where every help page can be reached.
  else if (Item(kLink).text().empty()) Item(kLink).SetText(common::OutsidePage(appDir, common::kProductPage));
  link.Attach(*this, kLink);
  link.SetUnderline(1);
  Item(kMessage).SetText(message);
  SetCaption(title);
  CenterWindow();
  return true;
}

bool CLinkDialog::PreTranslateMessage(const ui::Message& message) {
  link.RelayMessage(message);
  return false;
}

void CLinkDialog::OnTimer(int id) { link.OnTimer(id); }

void CLinkDialog::OnOK() {
  // Stops a running hover timer before the base class handles the end of the dialog.
  link.Detach();
  ui::Dialog::OnOK();
}

void CLinkDialog::OnCancel() {
  link.Detach();
  ui::Dialog::OnCancel();
}

}  // namespace workstation
