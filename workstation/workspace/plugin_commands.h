// The workspace's commands that open a plug-in (address book, messages,
// account, settings) and its help commands (the NII text viewer, the
// manual, the about box and the help links).
#pragma once

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

class PluginCommands {
 public:
  PluginCommands(ui::Dialog& dialog, MainState& state);

 private:
  void RunPluginCommand(int command);
  void ViewNiiText();
  void OpenManual();
  void OpenLink(int command);

  ui::Dialog& dialog_;
  MainState& state_;
};

}  // namespace workstation
