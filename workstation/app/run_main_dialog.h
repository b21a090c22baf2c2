// The main program's run: its one dialog, modally, to its end.
#pragma once

#include "workstation/core/start_options.h"

namespace workstation {

// Runs CMainDialog and answers its end code. A start-up worker still running
// when the window closes is cancelled and waited for before this returns.
int RunMainDialog(StartOptions start);

}  // namespace workstation
