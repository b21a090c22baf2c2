// The start-up update after login: program files and the local user rows
// brought up to date from the project server. It reports its progress and
// its end through a view, so the worker thread (startup_worker.h) can show
// them on the login screen and tests can run it alone.
#pragma once

#include <string>

#include "common/app_folder/server_config.h"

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

}  // namespace workstation
