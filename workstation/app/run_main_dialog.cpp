#include "workstation/app/run_main_dialog.h"

#include "platform/ui/ui.h"
#include "workstation/app/main_dialog.h"

namespace workstation {

int RunMainDialog(StartOptions start) {
  CMainDialog dialog(std::move(start));
  return dialog.DoModal();
}

int RunMainProgram(const std::optional<std::string>& folder, const std::string& shownFolder,
                   const std::vector<std::string>& arguments) {
  if (!folder) {
    // Every file of the system is named from this folder: a name the
    // program's text cannot hold would name none of them.
    ui::MessageBox(nullptr,
                   "    本系统所在文件夹的名称中有不能识别的字符(显示为?)：\r\n    [" + shownFolder +
                       "]\r\n    请将本系统移到其他文件夹后再启动。",
                   "操作提示", ui::MB_ICONWARNING);
    return 1;
  }
  return RunMainDialog(DecideStart(*folder, arguments));
}

}  // namespace workstation
