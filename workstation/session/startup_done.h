// What follows the start-up update before the workspace: a delivered
// project-server plug-in put in place, and the hand-over to the update
// launcher when a new main program arrived; and, on the other side of the
// hand-over, the restarted program's acceptance of it.
#pragma once

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/core/start_options.h"

namespace workstation {

// False when the launcher took over and the main dialog must close.
bool FinishStartup(ui::Dialog& dialog, MainState& state);

// True (with the login fields and the NII password in state) when the start
// carries the launcher's hand-over, its one-time token admits it and the
// project server still admits the account. The login fields, rights and stop
// date come from the account's server row, never from the hand-over; a
// refusal is shown with the login's message.
bool AcceptRestart(ui::Dialog& dialog, const StartOptions& start, MainState& state);

}  // namespace workstation
