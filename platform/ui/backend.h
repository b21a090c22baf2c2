// What a backend implements. One backend is current for the whole process;
// plug-ins reach the same one because the layer is one shared library.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/dialog.h"

namespace ui {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  // Runs the dialog's modal loop until it ends; answers its end code or
  // kModalFailed.
  virtual int RunModal(Dialog& dialog) = 0;
  virtual int ShowMessageBox(Dialog* owner, const std::string& text,
                             const std::string& title, unsigned style) = 0;
  // Runs fn on the UI thread and returns when it is done. Called from the UI
  // thread itself it runs fn at once.
  virtual void RunOnUiThread(std::function<void()> fn) = 0;
  // Queues fn for the running loop, from any thread; it runs on the UI thread
  // after what is running now.
  virtual void Post(std::function<void()> fn) = 0;
  // Shows a popup menu; answers the chosen command id or 0.
  virtual int TrackPopupMenu(Dialog& dialog, const MenuItem& popup) = 0;
  // Screen work area in pixels.
  virtual Rect WorkArea() const = 0;
  // The whole window of a dialog on the screen, with what the toolkit and
  // the window manager put around its client area (menu bar, frame); the
  // dialog's own rect where it has no window.
  virtual Rect WindowBounds(const Dialog& dialog) const { return dialog.rect(); }
  // Where the mouse is, in the dialog's client coordinates.
  virtual Point CursorPosition(const Dialog& dialog) const = 0;
  // The size of a one-line text drawn in the font.
  virtual Size MeasureText(const Font& font, const std::string& text) const = 0;
  // Finish pending events and idle work (before a plug-in library is freed).
  virtual void Flush() = 0;
  // Called by the layer when a worker thread starts and ends, so a loop can
  // tell "waiting for a worker" from "nothing left to do".
  virtual void WorkerStarted() {}
  virtual void WorkerEnded() {}
};

// The current backend; the headless one until a host installs another.
Backend& CurrentBackend();
// Installs a backend (the host's choice at start); nullptr returns to headless.
void InstallBackend(Backend* backend);
Backend& HeadlessBackend();

// For backends: the stack of running modal dialogs and the UI thread.
void PushModal(Dialog* dialog);
void PopModal(Dialog* dialog);
void MarkUiThread();
// The loop of a dialog that never shows, on a thread other than the UI
// thread: its timers in real time and the calls posted to it; it fails when
// nothing is left to do and the dialog has not ended.
int RunDetachedLoop(Dialog& dialog);
// Queues fn for the RunDetachedLoop running on this thread; false when none
// runs here.
bool PostToThisThreadLoop(std::function<void()>& fn);

}  // namespace ui
