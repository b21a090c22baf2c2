/*
 * Copies a top-level window's label into the older X11 name properties and reads it back. Both
 * directions first resolve the GTK widget to an X display and window id, and give up quietly when
 * there is none.
 */
#include "platform/ui/wx/legacy_title.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace ui::wxb {
namespace {

// The X window of a realized top-level window; false away from X11.
bool XWindowOf(wxWindow& window, ::Display** display, ::Window* xid) {
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr) return false;
  GdkWindow* gdk = gtk_widget_get_window(widget);
  // The GDK window is null until the widget is realized, and under Wayland it is not an X11 one,
  // so the macros below must not run.
  if (gdk == nullptr || !GDK_IS_X11_WINDOW(gdk)) return false;
  *display = GDK_WINDOW_XDISPLAY(gdk);
  *xid = GDK_WINDOW_XID(gdk);
  return true;
}

}  // namespace

void SetLegacyTitle(wxWindow& window) {
  ::Display* display = nullptr;
  ::Window xid = 0;
  if (!XWindowOf(window, &display, &xid)) return;
  wxCharBuffer utf8 = window.GetLabel().utf8_str();
  char* list[] = {utf8.data()};
  XTextProperty property{};
  // A positive result counts characters that could not be converted, so only exact Success takes
  // this branch.
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) == Success) {
    XSetWMName(display, xid, &property);
    XSetWMIconName(display, xid, &property);
    XFree(property.value);
  } else {
    Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    // Format 8 counts bytes, not characters: 确定 gives 6.
    const int length = static_cast<int>(std::strlen(utf8.data()));
    XChangeProperty(display, xid, XA_WM_NAME, utf8String, 8, PropModeReplace, bytes, length);
    XChangeProperty(display, xid, XA_WM_ICON_NAME, utf8String, 8, PropModeReplace, bytes, length);
  }
  XFlush(display);
}

std::string LegacyTitle(wxWindow& window) {
  ::Display* display = nullptr;
  ::Window xid = 0;
  if (!XWindowOf(window, &display, &xid)) return {};
  XTextProperty property{};
  if (!XGetWMName(display, xid, &property) || property.value == nullptr) return {};
  std::string title;
  char** list = nullptr;
  int count = 0;
  if (Xutf8TextPropertyToTextList(display, &property, &list, &count) == Success && count > 0) {
    // The property can hold several strings; only the first is returned.
    title = list[0];
    XFreeStringList(list);
  }
  XFree(property.value);
  return title;
}

}  // namespace ui::wxb
