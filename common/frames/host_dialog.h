// The dialog of the converter and remote plug-ins that never shows itself:
// OnInitDialog posts WM_START_WORK, so the work starts as soon as its modal
// loop runs (at once, with no timer to wait for), and the work ends the loop
// with the answer in result.
#pragma once

#include <string>

#include "common/contracts/host_notify.h"
#include "platform/ui/ui.h"

namespace common {

// The message that starts the work; the dialog posts it to itself.
inline constexpr unsigned WM_START_WORK = ui::WM_USER + 6006;

class CHostDialog : public ui::Dialog {
 public:
  explicit CHostDialog(std::string className = "CHostDialog");

  std::string argument;   // the plug-in argument
  std::string result;     // the plug-in answer

  // Runs the hidden loop and answers result (moved out); when the loop could
  // not run and no answer was set, a failure answer naming why.
  std::string Run();

 protected:
  bool OnInitDialog() override;
  // The work; it sets result and calls Finish (now, or from a later handler
  // of a chain of requests).
  virtual void StartWork() = 0;
  void Finish(std::string answer);
};

}  // namespace common
