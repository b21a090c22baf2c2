// The UI layer as the program uses it: dialogs and controls, message boxes,
// timers, modal loops and calls from worker threads onto the UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/backend.h"
#include "platform/ui/control.h"
#include "platform/ui/dialog.h"
#include "platform/ui/types.h"

namespace ui {

// The host notification the program's worker and plug-ins send their window.
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_HOST_NOTIFY = WM_USER + 200;   // 1224

// A message box owned by owner (nullptr: the active dialog); answers IDOK,
// IDCANCEL, IDYES or IDNO.
int MessageBox(Dialog* owner, const std::string& text, const std::string& title,
               unsigned style = MB_OK);

// From any thread: delivers the message to the window on the UI thread and
// returns the handler's result once it has run, as a synchronous window
// message does. Controls are never touched from another thread directly.
intptr_t SendToUi(Dialog& window, unsigned msg, uintptr_t wParam, intptr_t lParam);
// From any thread: runs fn on the UI thread and returns when it is done.
void RunOnUi(std::function<void()> fn);
// True on the thread that runs the dialogs.
bool OnUiThread();

// A worker thread known to the UI layer. It is detached: the UI thread never
// joins it, it learns of its end from the worker's last SendToUi.
void StartWorker(std::function<void()> body);
// The same, with then queued for the UI thread as the worker's very last act
// (after its end is counted); then never runs when the backend was replaced.
void StartWorker(std::function<void()> body, std::function<void()> then);
// A worker that reports its end to a window: once body has returned and
// everything it held is destroyed, the message is sent to window as SendToUi
// sends it. No code of the caller runs on the worker after that, so a
// plug-in whose dialog waits for this message may be freed once it is
// handled. The window must live until the message has arrived.
void StartWorker(std::function<void()> body, Dialog& window, unsigned msg, uintptr_t wParam, intptr_t lParam);

// Screen work area.
Rect WorkArea();
// The mouse position in the dialog's client coordinates.
Point CursorPosition(const Dialog& dialog);
// The size of a one-line text in the font.
Size MeasureText(const Font& font, const std::string& text);

// Lets the backend finish pending events; the plug-in loader calls it before
// it frees a library.
void FlushPending();

// The dialogs whose modal loops are running, innermost last.
const std::vector<Dialog*>& ModalStack();

}  // namespace ui
