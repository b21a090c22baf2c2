// Submitting the library's holding of the shown NII record: an INSERT with
// the participant code, the record's NII ID, the holdings location and the
// class number; the answer goes into the status line and the commands.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/workspace/workspace_hooks.h"

namespace workstation {

// The holdings location: LocaSelec without its first three bytes, a
// character never cut (a lead byte third takes its trail byte along); "@"
// for an empty LocaSelec, the empty text for one of three bytes or fewer.
std::string HoldingsLocation(const std::string& locaSelec);
// A 686 content as a class number: every "@a" dropped, "/" for every "@2".
std::string NiiClassNumber(const std::string& content686);
// The NII record ID of a union 035 content ("@a(NII)" + 10 characters).
std::string NiiRecordId(const std::string& union035);

// The NII answers that mean the holding is there.
bool HoldingAccepted(const std::string& answer);

class Holdings {
 public:
  Holdings(ui::Dialog& dialog, MainState& state, WorkspaceHooks hooks);

  void OnSubmitHoldings();

 private:
  // The class number to send, or false after telling the user why not.
  bool TakeClassNumber(std::string& classNumber);

  ui::Dialog& dialog_;
  MainState& state_;
  WorkspaceHooks hooks_;
};

}  // namespace workstation
