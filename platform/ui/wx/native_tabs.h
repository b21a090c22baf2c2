// The tab strip's spacing on GTK: the theme's tabs are taller than the
// program's tab controls (24 pixels at the smallest level), which put the
// captions on the strip's bottom edge.
#pragma once

#include <wx/notebook.h>

namespace ui::wxb {

// Tabs with no minimum height and little padding, their captions centred.
void UseCompactTabs(wxNotebook* tabs);

}  // namespace ui::wxb
