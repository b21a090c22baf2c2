#include "common/frames/host_dialog.h"

#include "common/plugin_result.h"

namespace common {

CHostDialog::CHostDialog(std::string className)
    : ui::Dialog(std::move(className), "", ui::Rect{0, 0, 0, 0}) {
  SetNeverShown(true);
  OnMessage(WM_START_WORK, &CHostDialog::OnStartWork);
}

bool CHostDialog::OnInitDialog() {
  // Delivered by the loop once it runs, in both backends and on a worker's
  // own loop alike.
  PostMessage(WM_START_WORK);
  return true;
}

intptr_t CHostDialog::OnStartWork(uintptr_t, intptr_t) {
  StartWork();
  return 0;
}

void CHostDialog::Finish(std::string answer) {
  result = std::move(answer);
  EndDialog(ui::IDOK);
}

std::string CHostDialog::Run() {
  int code = DoModal();
  if (code == ui::kModalFailed && result.empty()) return FailAnswer("host dialog did not run");
  return std::move(result);  // the loop has ended: nothing reads it again
}

}  // namespace common
