#include <X11/Xlib.h>

#include <cstdlib>

#include "platform/ui/wx/install.h"

namespace ui::wx_backend {

bool DisplayAvailable() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland && *wayland) return true;
  const char* x = std::getenv("DISPLAY");
  if (!x || !*x) return false;
  // A stale DISPLAY (the server is gone) must not count.
  ::Display* display = XOpenDisplay(x);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

}  // namespace ui::wx_backend
