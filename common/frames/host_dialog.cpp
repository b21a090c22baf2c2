#include "common/frames/host_dialog.h"

#include "common/plugin_result.h"

namespace common {

CHostDialog::CHostDialog(std::string className)
    : ui::Dialog(std::move(className), "", ui::Rect{0, 0, 0, 0}) {
  SetNeverShown(true);
}

bool CHostDialog::OnInitDialog() {
  SetTimer(IDT_START_WORK, 1);
  return true;
}

void CHostDialog::OnTimer(int id) {
  if (id != IDT_START_WORK) return;
  KillTimer(IDT_START_WORK);
  StartWork();
}

void CHostDialog::Finish(std::string answer) {
  result = std::move(answer);
  EndDialog(ui::IDOK);
}

std::string CHostDialog::Run() {
  int code = DoModal();
  if (code == ui::kModalFailed && result.empty()) return FailAnswer("host dialog did not run");
  return result;
}

}  // namespace common
