// A window manager on the test's X server, started when the environment
// names one (TAVRIN_GUI_WM=openbox), so the same test checks the windows
// on a bare server and under a manager that adds frames and places windows.
#pragma once

#include <sys/types.h>

#include <string>

namespace gui_test {

class WindowManager {
 public:
  // Starts the manager named by TAVRIN_GUI_WM and waits until it manages the
  // screen; does nothing when the variable is unset.
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The manager's name, empty when the server is bare.
  const std::string& name() const { return name_; }
  // False when one was asked for and did not come up.
  bool ok() const { return ok_; }

 private:
  std::string name_;
  pid_t pid_ = -1;
  bool ok_ = true;
};

}  // namespace gui_test
