// The title of a window in the legacy WM_NAME property as well. The toolkit
// writes only _NET_WM_NAME for a title it cannot put in the session's
// compound text (any Chinese title in most sessions), and tools and window
// managers that read WM_NAME then see a window without a name.
#pragma once

#include <wx/window.h>

#include <string>

namespace ui::wxb {

// Writes WM_NAME (and WM_ICON_NAME) of the top-level window from its title:
// compound text where the X library can make it, else UTF8_STRING. Does
// nothing before the window is realized or away from X11.
void SetLegacyTitle(wxWindow& window);
// What WM_NAME of the window says, in UTF-8; empty when it has none.
std::string LegacyTitle(wxWindow& window);

}  // namespace ui::wxb
