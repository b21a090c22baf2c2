// The server's word on entering the workspace: the user's notices (shown,
// and marked read when the user ticks the check box) and whether a message
// is waiting.
#pragma once

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

enum class ServerChecks {
  Done,          // the message sign is set; go on to the NII session handle
  Stopped,       // a notice request failed (USER-005): the set-up ends here
  BackToLogin,   // TavrinRomate missing, or the message check failed
};

ServerChecks CheckNoticesAndMessages(ui::Dialog& dialog, const MainState& state);

}  // namespace workstation
