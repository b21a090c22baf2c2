// The main program's run: its one dialog, modally, to its end.
#pragma once

#include <string>
#include <vector>

namespace workstation {

// Runs CMainDialog with the command line (without the program name) and
// answers its end code. When the window is closed while the start-up worker
// still runs, the program ends here at once, as closing a program ends its
// threads: the worker's queued calls to the window must never run against a
// dialog that is gone, nor the toolkit be shut down under it. Files are
// replaced by rename, so a download cut short leaves the old ones.
int RunMainDialog(std::vector<std::string> arguments);

}  // namespace workstation
