// The cataloguing workspace: entered once the start-up work is done. Its
// panes and commands bind their own handlers on the main dialog; they never
// call each other, the workspace mediates between them.
#pragma once

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

class Workspace {
 public:
  Workspace(ui::Dialog& dialog, MainState& state);
  ~Workspace();

  void Enter();

 private:
  ui::Dialog& dialog_;
  MainState& state_;
};

}  // namespace workstation
