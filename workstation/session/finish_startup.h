// What follows the start-up update before the workspace: a delivered
// project-server plug-in put in place, and the hand-over to the update
// launcher when a new main program arrived.
#pragma once

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

// False when the launcher took over and the main dialog must close.
bool FinishStartup(ui::Dialog& dialog, MainState& state);

}  // namespace workstation
