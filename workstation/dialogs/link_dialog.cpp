/*
 * Shows a message with one link, where the caller's title serves both as the caption and as the
 * key for the link's target. The caller fills in appDir, title and message before the dialog
 * opens, and OnInitDialog puts them into the controls.
 */
#include "workstation/dialogs/link_dialog.h"

#include "common/app_folder/outside_pages.h"

namespace workstation {

namespace {
constexpr int kMessage = 3001;
constexpr int kLink = 3002;
}  // namespace

CLinkDialog::CLinkDialog() : ui::Dialog("CLinkDialog", "更新版提示", ui::FromDialogUnits(0, 0, 300, 130)) {
  Add(ui::Kind::Static, kMessage, ui::FromDialogUnits(10, 10, 280, 70), "", ui::kMultiLine);
  Add(ui::Kind::HyperLink, kLink, ui::FromDialogUnits(10, 85, 280, 12), "");
  Add(ui::Kind::Button, ui::IDOK, ui::FromDialogUnits(125, 108, 50, 14), "确定", ui::kDefaultButton);
  Add(ui::Kind::Button, ui::IDCANCEL, ui::FromDialogUnits(240, 108, 50, 14), "取消").Hide();
}

// The comparison is exact, so a reworded title finds no page and gives an empty string.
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
  // With no page found, the link keeps the target it already had.
  if (!target.empty()) link.SetTarget(target);
  link.Attach(*this, kLink);
  link.SetUnderline(1);
  Item(kMessage).SetText(message);
  SetCaption(title);
  CenterWindow();
  return true;
}

}  // namespace workstation
