/*
 * Starts the program named in the environment as a child process, then polls the X root window
 * until a manager has announced itself there. The constructor blocks for up to 200 waits of 25 ms,
 * about five seconds, and the outcome is kept for the caller to read. The destructor ends the
 * child and reaps it.
 */
#include "tests/gui/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace gui_test {
namespace {

// True once a manager has set the supporting-window property on the root.
bool ManagerRuns() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type;
  int format;
  unsigned long items = 0, after;
  unsigned char* data = nullptr;
  bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                  &format, &items, &after, &data) == Success &&
               items == 1;
  if (data) XFree(data);
  XCloseDisplay(display);
  return found;
}

}  // namespace

WindowManager::WindowManager() {
  const char* wanted = std::getenv("TAVRIN_GUI_WM");
  if (wanted == nullptr || *wanted == '\0') return;
  name_ = wanted;
  char* argv[] = {const_cast<char*>(wanted), nullptr};
  if (posix_spawnp(&pid_, wanted, nullptr, nullptr, argv, environ) != 0) {
    pid_ = -1;
    ok_ = false;
    return;
  }
  for (int i = 0; i < 200 && !ManagerRuns(); ++i) usleep(25000);
  ok_ = ManagerRuns();
}

WindowManager::~WindowManager() {
  // A pid of -1 must not reach kill, where it addresses all processes this user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace gui_test
