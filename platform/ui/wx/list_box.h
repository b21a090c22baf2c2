// The list boxes the backend makes, and how it shows a selection on them.
#pragma once

#include <wx/listbox.h>

namespace ui::wxb {

// A plain list box, or one with a check box on each line.
wxListBox* NewListBox(wxWindow* parent, bool checks);

// Shows sel (-1: none) as the list's selection. The toolkit tells of a click
// only when the line differs from the one it told of last, even when code
// has changed the selection since; from here on it compares with sel, so a
// click is told exactly when it changes what the model holds.
void ShowListSelection(wxListBox* list, int sel);

// After the lines were replaced: the first line in view.
void ShowFirstLine(wxListBox* list);

}  // namespace ui::wxb
