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
  std::vector<OpenedDialog> opened;
  std::vector<std::string> failures;
  long long now = 0;
};

State& GetState();
void Fail(std::string message);

}  // namespace ui::headless
