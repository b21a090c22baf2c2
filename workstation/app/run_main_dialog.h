// The main program's run: its one dialog, modally, to its end.
#pragma once

#include "workstation/core/start_options.h"

namespace workstation {

// Runs CMainDialog and answers its end code. A start-up worker still running
// when the window closes is cancelled and waited for before this returns.
int RunMainDialog(StartOptions start);

// The program started in a working folder: folder is its name in the
// program's text, or nullopt when that name has a character without a GBK
// form; then, before anything else, one message says so (the name shown
// with the replacement mark) and the program ends. Arguments are in GBK.
int RunMainProgram(const std::optional<std::string>& folder, const std::string& shownFolder,
                   const std::vector<std::string>& arguments);

}  // namespace workstation
