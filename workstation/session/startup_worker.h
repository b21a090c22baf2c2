// The start-up update after login: program files and the local user rows
// brought up to date from the project server, on a worker thread that shows
// its progress on the login screen and hands its end to the main window.
#pragma once

#include <string>

#include "common/app_folder/server_config.h"

namespace workstation {

class CMainDialog;

// Starts the worker for the dialog's application folder and server.
void StartStartupWorker(CMainDialog& dialog);
// True from the worker's start until its last call to the window has
// returned: until then it may still queue work for the window on the UI
// thread.
bool StartupWorkerRunning();

// What the worker reports to its window; the real one touches the login
// screen's controls on the UI thread.
class StartupView {
 public:
  virtual ~StartupView() = default;
  virtual void ShowProgress() = 0;
  virtual void SetFileName(const std::string& name) = 0;
  virtual void SetFiles(int min, int max, int pos) = 0;      // bar 1007
  virtual void SetPieces(int min, int max, int pos) = 0;     // bar 1006
  virtual void Warn(const std::string& text, const std::string& title) = 0;
  virtual void Finished(int phase) = 0;                      // PHASE_LOGIN_DONE or PHASE_WORK_ENDED
};

// The worker's whole run (the thread body); answers the phase it ended with.
int RunStartupUpdate(const std::string& appDir, const common::ServerConfig& servers, StartupView& view);

}  // namespace workstation
