// What the GUI tests share: whether a display is there, and a driver that
// acts as the user inside a running dialog's loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/wx/dialog_window.h"
#include "platform/ui/wx/timer.h"

namespace gui_test {

// False when no X server could be reached; every test then skips.
bool Available();

// How long a test waits for the X server of DISPLAY to accept its
// connection: a server just started on a busy machine may take a while.
inline constexpr int kDisplayWaitSeconds = 60;
// Waits, for at most kDisplayWaitSeconds, until the X server of DISPLAY
// accepts a connection, and keeps that connection open until
// CloseWaitedConnection (so the toolkit connects to a server that has a
// client). True at once on Wayland; false when DISPLAY is unset or the server
// never accepted.
bool WaitForDisplay();
void CloseWaitedConnection();

// Ends the toolkit as main() does after the tests: for a test's own process
// (a death test's) that ends with std::exit, so that what the toolkit holds is
// freed as at a program's end.
void EndToolkit();

#define REQUIRE_DISPLAY() \
  if (!::gui_test::Available()) GTEST_SKIP() << "no X server could be started"

// Steps run one after another inside the innermost running dialog's loop,
// each once the toolkit has handled what the previous one caused. A step
// that answers false is run again (for waiting on timers); a run that does
// not finish in a generous time ends the dialog so the test fails instead of
// hanging.
class Driver {
 public:
  using Step = std::function<bool(ui::wxb::DialogWindow&)>;
  Driver& Then(std::function<void(ui::wxb::DialogWindow&)> step);
  Driver& Until(Step condition);
  // Begins when the next modal loop runs; a second Start begins the steps
  // again, in place of the first.
  void Start();
  bool finished() const { return next_ >= steps_.size(); }

 private:
  void RunNext();
  std::vector<Step> steps_;
  std::unique_ptr<ui::wxb::CallbackTimer> timer_;
  size_t next_ = 0;
  int polls_ = 0;
  int starts_ = 0;
};

// The window of the innermost running dialog.
ui::wxb::DialogWindow* InnermostWindow();
// Saves what the window shows as a PNG file; the number of distinct colours
// in it, 0 when it could not be taken.
int SaveScreenshot(ui::wxb::DialogWindow& w, const std::string& path);

// A UTF-8 literal as the toolkit's text (the sources' narrow literals are GBK).
inline wxString U8(const char8_t* utf8) { return wxString::FromUTF8(reinterpret_cast<const char*>(utf8)); }

}  // namespace gui_test
