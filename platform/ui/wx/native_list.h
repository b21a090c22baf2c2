// What the wx backend needs of the native list (a GTK tree view under
// wxDataViewCtrl) that the toolkit's own interface does not offer.
#pragma once

#include <wx/dataview.h>

#include <optional>

namespace ui::wxb {

// Once, when the list is made: typing on it reaches the dialog's keys, never
// the toolkit's search pop-up.
void SetUpNativeList(wxDataViewCtrl* list);
// Rows of exactly rowHeight pixels and a header of headerHeight, whatever
// the theme's spacing; again after the columns or the font change.
void FitListGeometry(wxDataViewCtrl* list, int rowHeight, int headerHeight);
// The sort mark of a column's header (pointing up for an ascending sort),
// without the toolkit sorting anything.
void ShowSortIndicator(wxDataViewColumn* column, bool shown, bool ascending);
// The row at a point in screen coordinates: -1 on the rows' area past the
// last row, nullopt off that area (the header, the border).
std::optional<int> RowAtScreenPoint(wxDataViewCtrl* list, const wxPoint& screen);

}  // namespace ui::wxb
