// The start-up update's worker thread: it runs the update (startup_update.h),
// shows its progress on the login screen and hands its end to the main
// window.
#pragma once

#include <memory>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

// The worker thread of the update, owned by the main dialog. When it goes
// while the thread runs, it cancels the update and waits for the thread's
// last call in the UI layer's loop (never a blocking join): the thread never
// touches the window after that.
class StartupWorker {
 public:
  StartupWorker(ui::Dialog& window, const MainState& state);
  ~StartupWorker();
  StartupWorker(const StartupWorker&) = delete;
  StartupWorker& operator=(const StartupWorker&) = delete;

  void Start();
  bool running() const;

  struct Shared;

 private:
  ui::Dialog& window_;
  const MainState& state_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace workstation
