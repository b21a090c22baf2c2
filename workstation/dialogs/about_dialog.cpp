/*
 * Lays out the about box in dialog units and fills its five text lines from the application
 * folder's outside pages.
 */
#include "workstation/dialogs/about_dialog.h"

#include "common/app_folder/outside_pages.h"

namespace workstation {

CAboutDialog::CAboutDialog(const std::string& appDir)
    : ui::Dialog("CAboutDialog", "关于 Tavrin", ui::FromDialogUnits(0, 0, 250, 120)) {
  Add(ui::Kind::Picture, 1000, ui::FromDialogUnits(11, 17, 20, 20)).SetImage("Control/Tavrin.png");
  Add(ui::Kind::Static, 1001, ui::FromDialogUnits(40, 10, 200, 12), "Tavrin 5.0 版");
  // Gives controls 1002 to 1006, with tops at 26, 40, 54, 68 and 82; the last ends at 94, above
  // the button at 100.
  for (int i = 1; i <= 5; ++i)
    Add(ui::Kind::Static, 1001 + i, ui::FromDialogUnits(40, 12 + i * 14, 200, 12),
        common::OutsidePage(appDir, "AboutLine" + std::to_string(i)));
  Add(ui::Kind::Button, ui::IDOK, ui::FromDialogUnits(193, 100, 50, 14), "确定", ui::kDefaultButton);
}

bool CAboutDialog::OnInitDialog() {
  CenterWindow();
  return true;
}

}  // namespace workstation
