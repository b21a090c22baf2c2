/*
 * Runs one stack-held dialog, whose destructor finishes before the caller continues.
 */
#include "workstation/app/run_main_dialog.h"

#include "workstation/app/main_dialog.h"

namespace workstation {

int RunMainDialog(StartOptions start) {
  CMainDialog dialog(std::move(start));
  return dialog.DoModal();
}

}  // namespace workstation
