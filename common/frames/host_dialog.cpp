#include "common/frames/host_dialog.h"

#include "common/plugin_result.h"

namespace common {

CHostDialog::CHostDialog(std::string className)
    : ui::Dialog(std::move(className), "", ui::Rect{0, 0, 0, 0}) {
  SetNeverShown(true);
  // A handler that holds only this is kept inside the handler object: the
  // host of every plug-in call binds it without an allocation.
  BindMessage(WM_START_WORK, [this](uintptr_t, intptr_t) -> intptr_t {
    StartWork();
    return 0;
  });
}

bool CHostDialog::OnInitDialog() {
  // Delivered by the loop once it runs, in both backends and on a worker's
  // own loop alike.
  PostMessage(WM_START_WORK);
  return true;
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
