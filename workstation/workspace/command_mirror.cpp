/*
 * Copies each command's on or off state to its menu item, and to its tool button where the toolbar
 * and the button exist.
 */
#include "workstation/workspace/command_mirror.h"

#include "workstation/core/commands.h"

namespace workstation {

void MirrorCommands(const CommandStates& states, ui::Dialog& dialog, int toolbarId) {
  ui::Control* toolbar = dialog.Find(toolbarId);
  for (const auto& [command, on] : states.States()) {
    dialog.EnableMenuItem(command, on);
    int button = ToolButtonOf(command);
    if (toolbar && button != kNoButton) toolbar->EnableButton(button, on);
  }
}

}  // namespace workstation
