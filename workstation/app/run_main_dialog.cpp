#include "workstation/app/run_main_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "workstation/app/main_dialog.h"
#include "workstation/session/startup_worker.h"

namespace workstation {

int RunMainDialog(std::vector<std::string> arguments) {
  CMainDialog dialog(std::move(arguments));
  int code = dialog.DoModal();
  if (StartupWorkerRunning()) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  return code;
}

}  // namespace workstation
