// The headless backend's test side: a script of user steps that run when a
// modal loop reaches them, and the record of what the dialogs showed.
//
// A loop takes, in this order: posted messages and calls from workers; timers
// already due; the next script step when it applies to the innermost dialog;
// the next timer (the virtual clock jumps to it). With none of these and no
// worker running the loop fails at once, naming the dialog, and DoModal
// answers kModalFailed; so does a loop that only spins on timers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/types.h"

namespace ui::headless {

struct Step {
  enum Kind {
    Expect, Type, Click, Pick, PickText, Check, CheckListItem, Focus, ClickRow,
    CtrlClickRow, DoubleClickRow, RightClickRow, ClickColumn, SelectTab, PickDate, ScrollMonth, Spin,
    Command, SysCommand, MenuPick, MenuDismiss, Answer, Key, Close, Wait, Do,
  } kind;
  int id = 0;
  int index = 0;       // item, row, column, answer, key, milliseconds, delta
  std::string text{};  // dialog name, typed text, expected message-box text
  Date date{};
  std::function<void(Dialog&)> action{};
  std::string Describe() const;
};

class Script {
 public:
  // Waits until the innermost dialog's class name or caption is name.
  Script& Expect(std::string name);
  // Focuses the edit (or drop-down combo), sets its text as typed (within its
  // length limit, digits only where the edit says so) with the caret at its
  // end, and notifies the change. A combo's typed text selects no item.
  Script& Type(int id, std::string text);
  Script& Click(int id);                      // button, check, radio, link
  // Combo, list box, tab: selects the item. As on the desktop, picking the
  // item that is already selected raises no selection change.
  Script& Pick(int id, int index);
  Script& PickText(int id, std::string item); // the item with this text
  Script& Check(int id, bool on = true);      // check box, radio
  Script& CheckListItem(int id, int index, bool on = true);
  Script& Focus(int id);
  // List view: selects the row alone and raises NM_CLICK; a selection change
  // only for a row that was not selected before.
  Script& ClickRow(int id, int row);
  // List view: a click with Ctrl held, which adds the row to the selection of
  // a list that allows several (a single-select list takes it alone).
  Script& CtrlClickRow(int id, int row);
  Script& DoubleClickRow(int id, int row);
  Script& RightClickRow(int id, int row);
  Script& ClickColumn(int id, int column);
  Script& SelectTab(int id, int index);
  // Month calendar or date picker: focuses it, selects the date and
  // notifies the pick.
  Script& PickDate(int id, Date date);
  // Month calendar: moves it by months with its arrows, which selects the
  // same day of that month (or its last day) and counts as a pick.
  Script& ScrollMonth(int id, int months);
  Script& Spin(int id, int delta);
  Script& Command(int id);                    // menu item or toolbar button
  Script& SysCommand(int id);
  Script& MenuPick(int id);                   // answers the next popup menu
  Script& MenuDismiss();
  // Answers the next message box; when textContains is given its text must
  // contain it. Boxes with only an OK button need no step: they are answered
  // IDOK by themselves (and recorded); any other box without an Answer step
  // fails the run and answers IDNO or IDCANCEL.
  Script& Answer(int answer, std::string textContains = {});
  Script& Key(int virtualKey);                // through PreTranslateMessage
  Script& Esc() { return Key(VK_ESCAPE); }
  Script& Enter() { return Key(VK_RETURN); }
  Script& Close();                            // the close box
  Script& Wait(int milliseconds);             // advances the virtual clock
  // Moves the mouse to a point of the innermost dialog's client area: the
  // control under it (or the window) gets the mouse-move message.
  Script& MoveMouse(Point at);
  // Runs fn on the innermost dialog: for checks of its state while it is open.
  Script& Do(std::function<void(Dialog&)> fn);

  std::vector<Step> steps;
};

struct ShownBox {
  std::string owner;   // class name of the owning dialog, or empty
  std::string title;
  std::string text;
  unsigned style = 0;
  int answer = 0;
};

struct OpenedDialog {
  std::string className;
  std::string caption;
  bool neverShown = false;
};

// Starts a new run: forgets earlier steps, records and failures, resets the
// virtual clock, and queues these steps. Dialogs opened are recorded from the
// first run on (before it, none are: a host that never starts a run keeps
// no record that grows with every call).
void Start(Script script);
// Empties everything as Start({}) does.
void Reset();
// Steps not yet taken.
std::vector<std::string> PendingSteps();
const std::vector<ShownBox>& MessageBoxes();
const std::vector<OpenedDialog>& OpenedDialogs();
// Every failure of the run so far (a loop with nothing to do, a step that did
// not apply, an unanswered question box).
const std::vector<std::string>& Failures();
// The last failure's text, for an answer such as "$QRN$W=...".
std::string LastFailure();
// Milliseconds on the virtual clock since Start.
long long Now();

}  // namespace ui::headless
