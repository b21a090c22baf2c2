// What the workspace's panes and commands ask of the workspace itself: the
// command states around a request and after a load, and what another pane
// holds. Panes never call each other; they call these, and the workspace
// mediates.
#pragma once

#include <functional>
#include <string>

namespace workstation {

struct WorkspaceHooks {
  std::function<void()> requestStarted;      // the work commands off, the bibliographic tab
  std::function<void()> requestFailed;       // the message commands back; work commands stay off
  std::function<void()> recordLoaded;        // the commands of a fresh record
  std::function<void()> searchFoundNothing;  // only the search open
  std::function<void(bool accepted)> holdingsAnswered;   // the save opens for an accepted holding
  std::function<void()> bibliographicSaved;  // no second save of the same record
  std::function<std::string()> searchStatus; // the search pane's "[databases] expression"
};

}  // namespace workstation
