#include "workstation/session/finish_startup.h"

#include "platform/fs/fs.h"
#include "workstation/session/restart_handover.h"

namespace workstation {

bool FinishStartup(ui::Dialog& dialog, MainState& state) {
  std::string romateExe = state.folder.File("Execute/TavrinRomate.exe");
  if (fs::Exists(romateExe) && fs::CopyFile(romateExe, state.folder.File("Execute/TavrinRomate.dll")))
    fs::RemoveFile(romateExe);
  std::string delivered = state.folder.File("Tavrin.dll");
  if (!fs::Exists(delivered)) return true;
  if (state.restarted) {
    // The launcher could not take the new program in: going back to it
    // would repeat at every start.
    ui::MessageBox(&dialog, "新版主程序未能安装，请删除 [" + delivered + "] 后重新登录。", "系统异常 MAIN-085",
                   ui::MB_ICONWARNING);
    return true;
  }
  return !HandOverToLauncher(state);
}

}  // namespace workstation
