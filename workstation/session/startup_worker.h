// The start-up update after login: program files and the local user rows
// brought up to date from the project server, on a worker thread that shows
// its progress on the login screen and hands its end to the main window.
#pragma once

#include <memory>
#include <string>

#include "common/app_folder/server_config.h"
#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

// What the update reports to its window.
class StartupView {
 public:
  virtual ~StartupView() = default;
  virtual void ShowProgress() = 0;
  virtual void SetFileName(const std::string& name) = 0;
  virtual void SetFiles(int min, int max, int pos) = 0;      // bar 1007
  virtual void SetPieces(int min, int max, int pos) = 0;     // bar 1006
  virtual void Warn(const std::string& text, const std::string& title) = 0;
  virtual void Finished(int phase) = 0;                      // PHASE_LOGIN_DONE or PHASE_WORK_ENDED
  // True once the window is going: the update stops before its next request
  // and writes no stamp.
  virtual bool Cancelled() const { return false; }
};

// The update's whole run (the thread body); answers the phase it ended with.
int RunStartupUpdate(const std::string& appDir, const common::ServerConfig& servers, StartupView& view);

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
