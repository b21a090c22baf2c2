#include "workstation/workspace/workspace.h"

#include "workstation/core/main_ids.h"

namespace workstation {

Workspace::Workspace(ui::Dialog& dialog, MainState& state) : dialog_(dialog), state_(state) {}

Workspace::~Workspace() = default;

void Workspace::Enter() {
  for (int id : {IDC_BACKGROUND, IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) dialog_.Item(id).Hide();
  state_.inWorkspace = true;
}

}  // namespace workstation
