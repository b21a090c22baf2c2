// The menu and the toolbar follow the command states: each command's menu
// item and its tool button take its state together.
#pragma once

#include "platform/ui/ui.h"
#include "workstation/core/command_states.h"

namespace workstation {

void MirrorCommands(const CommandStates& states, ui::Dialog& dialog, int toolbarId);

}  // namespace workstation
