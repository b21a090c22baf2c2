// The headless backend's process-wide state: the script, the records, the
// virtual clock. Internal to the UI layer.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui/headless/script.h"

namespace ui::headless {

struct State {
  std::deque<Step> steps;
  std::vector<ShownBox> boxes;
  // Kept only once a run was started (a test that may ask for it): a host
  // that never starts one (a batch of plug-in calls) keeps no record.
  bool recordOpened = false;
  std::vector<OpenedDialog> opened;
  std::vector<std::string> failures;
  long long now = 0;
  Point cursor{-1000, -1000};   // in the innermost dialog's client area; far off at first
};

State& GetState();
void Fail(std::string message);

}  // namespace ui::headless
