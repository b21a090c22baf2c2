// The dialog of the converter and remote plug-ins that never shows itself:
// once its modal loop runs, timer IDT_START_WORK (6006, 1 ms) starts the
// work, and the work ends the loop with the answer in result.
#pragma once

#include <string>

#include "common/contracts/host_notify.h"
#include "platform/ui/ui.h"

namespace common {

using contracts::IDT_START_WORK;

class CHostDialog : public ui::Dialog {
 public:
  explicit CHostDialog(std::string className = "CHostDialog");

  std::string argument;   // the plug-in argument
  std::string result;     // the plug-in answer

  // Runs the hidden loop and answers result; when the loop could not run and
  // no answer was set, a failure answer naming why.
  std::string Run();

 protected:
  bool OnInitDialog() override;
  void OnTimer(int id) override;
  // The work; it sets result and calls Finish (now, or from a later handler
  // of a chain of requests).
  virtual void StartWork() = 0;
  void Finish(std::string answer);
};

}  // namespace common
