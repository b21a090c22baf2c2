/*
 * Sends pointer and keyboard input through XTest on its own X connection and reads back what the
 * GTK widgets hold. The senders queue fake events and finish with XSync, which waits for the X
 * server but not for the toolkit, so the event loop has to run before an effect can be seen. Keys
 * are looked up by KeyFor, which may put a character on an unused keycode of the server. The
 * readers go from a wx control to the GTK object beneath it, and TypeInto joins both halves into
 * Driver steps.
 */
#include "tests/gui/real_input.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <wx/textctrl.h>

#include <vector>

namespace gui_test {
namespace {

// A connection of its own: the toolkit's stays the toolkit's.
Display* Connection() {
  // Opened on first use and kept for the life of the process. A failed open is kept too, as null,
  // which is why the senders test the result before they use it.
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

// Gives 0 for a null window, for one GTK has not realized yet (it has no GdkWindow), and for one
// that is not on the X11 backend.
Window XWindowOf(wxWindow* top) {
  GtkWidget* widget = top ? static_cast<GtkWidget*>(top->GetHandle()) : nullptr;
  GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
  return window && GDK_IS_X11_WINDOW(window) ? gdk_x11_window_get_xid(window) : 0;
}

// Only queues the event; the caller checks the connection beforehand and calls XSync afterwards.
void Key(KeyCode code, bool down) { XTestFakeKeyEvent(Connection(), code, down ? True : False, CurrentTime); }

KeyCode ModifierKey(unsigned long keysym) { return XKeysymToKeycode(Connection(), keysym); }

// A keycode that gives this keysym alone, mapped onto a spare key if none
// of the keyboard does.
KeyCode KeyFor(KeySym sym, std::vector<KeyCode>& spare) {
  Display* d = Connection();
  KeyCode code = XKeysymToKeycode(d, sym);
  // XKeysymToKeycode also finds a symbol that needs Shift: for 'A' it gives the key of 'a'. Level
  // 0 of that key is 'a', so the test fails and 'A' gets a spare key instead of being typed in
  // lower case.
  if (code != 0 && XkbKeycodeToKeysym(d, code, 0, 0) == sym) return code;
  // The scan runs again when the spares are used up. Keys already taken no longer count as empty
  // then, since the server handles the requests of one connection in order.
  if (spare.empty()) {
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(d, &first, &last);
    KeySym* map = XGetKeyboardMapping(d, first, last - first + 1, &perKey);
    // Each keycode owns perKey entries: with first 8 and perKey 7, keycode 10 starts at entry 14.
    // Walking downwards leaves the lowest free keycode at the back of the vector, where it is
    // taken first.
    for (int k = last; k >= first; --k) {
      bool empty = true;
      for (int i = 0; i < perKey; ++i) empty = empty && map[(k - first) * perKey + i] == NoSymbol;
      if (empty) spare.push_back(static_cast<KeyCode>(k));
    }
    XFree(map);
  }
  if (spare.empty()) return 0;
  code = spare.back();
  spare.pop_back();
  // The same symbol goes on the plain and the shifted position, so a held Shift does not change
  // what the key gives.
  KeySym both[2] = {sym, sym};
  // This changes the keyboard map of the whole server, for every client, and the mapping stays
  // after the call.
  XChangeKeyboardMapping(d, code, 2, both, 1);
  return code;
}

}  // namespace

bool RealInputAvailable() {
  int event = 0, error = 0, major = 0, minor = 0;
  // The connection is tested first because the query needs an open display.
  return Connection() && XTestQueryExtension(Connection(), &event, &error, &major, &minor);
}

bool MoveTo(const wxPoint& screen) {
  Display* d = Connection();
  if (!d) return false;
  // As a hand moves it: the last pixels of the way, not a jump onto the point.
  XTestFakeMotionEvent(d, -1, screen.x - 3, screen.y - 2, CurrentTime);
  XTestFakeMotionEvent(d, -1, screen.x - 1, screen.y - 1, CurrentTime);
  XTestFakeMotionEvent(d, -1, screen.x, screen.y, CurrentTime);
  // Sends the queued motions and waits until the server has processed them; False keeps events
  // already received in the queue.
  XSync(d, False);
  return true;
}

wxPoint CentreOnScreen(wxWindow* widget) {
  wxSize size = widget->GetSize();
  // Integer halves: a widget of 90 x 26 gives its corner plus (45, 13).
  return widget->GetScreenPosition() + wxPoint(size.x / 2, size.y / 2);
}

bool ClickAt(const wxPoint& screen, int clicks) {
  Display* d = Connection();
  if (!d) return false;
  // Button events carry no position and land wherever the pointer is, so the motion has to go
  // first.
  XTestFakeMotionEvent(d, -1, screen.x, screen.y, CurrentTime);
  for (int i = 0; i < clicks; ++i) {
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
  }
  XSync(d, False);
  return true;
}

bool ClickOn(wxWindow* widget, int clicks) { return widget && ClickAt(CentreOnScreen(widget), clicks); }

bool ClickOn(wxWindow* widget, const wxPoint& inWidget, int clicks) {
  if (!widget) return false;
  return ClickAt(widget->GetScreenPosition() + inWidget, clicks);
}

bool PressKey(unsigned long keysym, const std::string& modifiers) {
  Display* d = Connection();
  if (!d) return false;
  std::vector<KeyCode> held;
  // Names are found as substrings, so "ctrl+shift" and "shift ctrl" mean the same and any
  // separator will do.
  if (modifiers.find("shift") != std::string::npos) held.push_back(ModifierKey(XK_Shift_L));
  if (modifiers.find("ctrl") != std::string::npos) held.push_back(ModifierKey(XK_Control_L));
  if (modifiers.find("alt") != std::string::npos) held.push_back(ModifierKey(XK_Alt_L));
  std::vector<KeyCode> spare;
  // The key is looked up before anything is pressed, so a failure returns with no modifier left
  // down.
  KeyCode code = KeyFor(keysym, spare);
  if (code == 0) return false;
  XSync(d, False);
  for (KeyCode m : held) Key(m, true);
  Key(code, true);
  Key(code, false);
  // Released in reverse order: Shift then Ctrl go down, Ctrl then Shift come up.
  for (auto m = held.rbegin(); m != held.rend(); ++m) Key(*m, false);
  XSync(d, False);
  return true;
}

bool TypeText(const wxString& text) {
  Display* d = Connection();
  if (!d) return false;
  // Every key is mapped before the first is pressed: the toolkit reads the
  // keyboard's map when it next handles a key, so no key may change after.
  std::vector<KeyCode> spare, codes;
  for (wxUniChar c : text) {
    unsigned long point = c.GetValue();
    // Latin-1 characters are their own keysyms; others are the code point with 0x01000000 set, so
    // 雪 (U+96EA) becomes 0x010096EA. A newline has to become Return, as its code is not the keysym
    // of a key.
    KeySym sym = point == '\n' ? XK_Return : point < 0x100 ? point : 0x01000000 | point;
    KeyCode code = KeyFor(sym, spare);
    // One character without a key ends the call before any key is pressed, so no partial text is
    // typed.
    if (code == 0) return false;
    codes.push_back(code);
  }
  XSync(d, False);
  for (KeyCode code : codes) {
    Key(code, true);
    Key(code, false);
  }
  XSync(d, False);
  return true;
}

bool FocusTopWindow(wxWindow* top) {
  Window window = XWindowOf(top);
  if (!window || !Connection()) return false;
  XRaiseWindow(Connection(), window);
  XSetInputFocus(Connection(), window, RevertToParent, CurrentTime);
  XSync(Connection(), False);
  return true;
}

bool MappedOnScreen(wxWindow* top) {
  Window window = XWindowOf(top);
  XWindowAttributes attributes{};
  // The server is asked, not the toolkit: IsViewable also requires every ancestor window to be
  // mapped.
  return window && Connection() && XGetWindowAttributes(Connection(), window, &attributes) &&
         attributes.map_state == IsViewable;
}

int ShownRowCount(wxDataViewCtrl* list) {
  GtkTreeModel* model = list ? gtk_tree_view_get_model(GTK_TREE_VIEW(list->GtkGetTreeView())) : nullptr;
  // Counts top-level rows only; -1 means there is no model, which a list with 0 rows is not.
  return model ? gtk_tree_model_iter_n_children(model, nullptr) : -1;
}

wxString ShownCell(wxDataViewCtrl* list, int row, int column) {
  GtkTreeModel* model = list ? gtk_tree_view_get_model(GTK_TREE_VIEW(list->GtkGetTreeView())) : nullptr;
  GtkTreeIter iter;
  // A row out of range gives an empty string, just as a column that holds no text does below.
  if (!model || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, row)) return wxString();
  GValue value = G_VALUE_INIT;
  gtk_tree_model_get_value(model, &iter, column, &value);
  wxString text = G_VALUE_HOLDS_STRING(&value) ? wxString::FromUTF8(g_value_get_string(&value)) : wxString();
  // Frees the value's own copy of the cell, so it must come after the text has been converted.
  g_value_unset(&value);
  return text;
}

namespace {
// The middle of the row's cell in the tree view's first column, on the screen.
std::optional<wxPoint> CellOnScreen(GtkTreeView* tree, int row) {
  // The bin window holds the rows without the column headers, and the cell area is given in its
  // coordinates. It is null until the tree view is realized.
  GdkWindow* bin = tree ? gtk_tree_view_get_bin_window(tree) : nullptr;
  if (!bin) return std::nullopt;
  GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
  GdkRectangle cell{};
  gtk_tree_view_get_cell_area(tree, path, gtk_tree_view_get_column(tree, 0), &cell);
  gtk_tree_path_free(path);
  // GTK gives height 0 for a row that is not displayed, which would otherwise yield a point
  // outside any row.
  if (cell.height <= 0) return std::nullopt;
  gint left = 0, top = 0;
  gdk_window_get_origin(bin, &left, &top);
  // With the bin window at (100, 200) and a cell of 20 x 24 at (0, 24), the point is (110, 236).
  return wxPoint(left + cell.x + cell.width / 2, top + cell.y + cell.height / 2);
}
}  // namespace

std::optional<wxPoint> RowOnScreen(wxDataViewCtrl* list, int row) {
  return list ? CellOnScreen(GTK_TREE_VIEW(list->GtkGetTreeView()), row) : std::nullopt;
}

std::optional<wxPoint> RowOnScreen(wxListBox* list, int row) {
  return list ? CellOnScreen(GTK_TREE_VIEW(list->m_treeview), row) : std::nullopt;
}

namespace {
// The first label inside a widget, depth first.
GtkLabel* FirstLabel(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return GTK_LABEL(widget);
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkLabel* found = nullptr;
  for (GList* c = children; c && !found; c = c->next) found = FirstLabel(GTK_WIDGET(c->data));
  // Frees the list alone; the children still belong to the container.
  g_list_free(children);
  return found;
}
}  // namespace

wxString ShownTooltip() {
  wxString text;
  GList* tops = gtk_window_list_toplevels();
  for (GList* t = tops; t && text.empty(); t = t->next) {
    GtkWidget* top = GTK_WIDGET(t->data);
    // The tooltip window is recognised by its type name, and it can exist while hidden, so it must
    // be mapped as well.
    if (g_strcmp0(G_OBJECT_TYPE_NAME(top), "GtkTooltipWindow") != 0 || !gtk_widget_get_mapped(top)) continue;
    if (GtkLabel* label = FirstLabel(top)) text = wxString::FromUTF8(gtk_label_get_text(label));
  }
  g_list_free(tops);
  return text;
}

wxString ShownText(wxWindow* widget) {
  if (auto* edit = dynamic_cast<wxTextCtrl*>(widget)) return edit->GetValue();
  return widget ? widget->GetLabel() : wxString();
}

// The steps run after this function has returned, so the id and text are captured by value. The
// last step compares the edit's whole value: typing "c" into an edit that holds "ab" never shows
// just "c", so the edit has to be empty beforehand.
Driver& TypeInto(Driver& drive, int controlId, const wxString& text) {
  return drive
      .Then([controlId](ui::wxb::DialogWindow& w) {
        FocusTopWindow(w.frame());
        ClickOn(w.WidgetOf(controlId));
      })
      .Until([controlId](ui::wxb::DialogWindow& w) { return w.WidgetOf(controlId)->HasFocus(); })
      .Then([text](ui::wxb::DialogWindow&) { TypeText(text); })
      .Until([controlId, text](ui::wxb::DialogWindow& w) { return ShownText(w.WidgetOf(controlId)) == text; });
}

}  // namespace gui_test
