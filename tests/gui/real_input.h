// Input as a user gives it and the window as the toolkit shows it: the X
// server's test extension moves the pointer and presses buttons and keys,
// and the toolkit gets them from the server like any other input, once its
// loop runs again (so a step sends input and a later one waits for its
// effect). What is shown is read from the GTK widgets themselves.
#pragma once

#include <wx/dataview.h>
#include <wx/listbox.h>
#include <wx/string.h>
#include <wx/window.h>

#include <optional>
#include <string>

#include "tests/gui/gui_env.h"

namespace gui_test {

// True when the X server offers the test extension.
bool RealInputAvailable();
// Moves the pointer to a point of the screen (over its last few pixels).
bool MoveTo(const wxPoint& screen);
// The middle of a widget on the screen.
wxPoint CentreOnScreen(wxWindow* widget);
// Moves the pointer to a point of the screen and clicks the left button
// there (twice for a double-click).
bool ClickAt(const wxPoint& screen, int clicks = 1);
// Clicks the middle of a widget, or a point given in its own coordinates.
bool ClickOn(wxWindow* widget, int clicks = 1);
bool ClickOn(wxWindow* widget, const wxPoint& inWidget, int clicks = 1);
// Presses and releases a key (an X keysym, such as XK_Return) with the
// modifiers held: "shift", "ctrl", "alt" in any combination.
bool PressKey(unsigned long keysym, const std::string& modifiers = "");
// Types each character of the text as a key of its own (characters no key
// of the keyboard gives are put on spare keys first, as input tools do).
bool TypeText(const wxString& text);
// Gives the keyboard to the top-level window and raises it, as a window
// manager does when the user picks a window (the virtual server has none).
bool FocusTopWindow(wxWindow* top);

// The top-level window is mapped and viewable on the X server.
bool MappedOnScreen(wxWindow* top);
// The rows the native list holds, and the text one of its cells shows.
int ShownRowCount(wxDataViewCtrl* list);
wxString ShownCell(wxDataViewCtrl* list, int row, int column);
// The middle of a row of the native list on the screen (of a check list,
// the middle of its check box).
std::optional<wxPoint> RowOnScreen(wxDataViewCtrl* list, int row);
std::optional<wxPoint> RowOnScreen(wxListBox* list, int row);

// The text a widget shows: an edit's value, else its label.
wxString ShownText(wxWindow* widget);
// The text of the toolkit's own tooltip while one is on the screen, else
// empty.
wxString ShownTooltip();
// Steps that type into an edit as a user does: the window picked, the edit
// clicked, the text typed once it has the focus; done when it shows it.
Driver& TypeInto(Driver& drive, int controlId, const wxString& text);

}  // namespace gui_test
