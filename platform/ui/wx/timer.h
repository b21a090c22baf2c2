// A toolkit timer that calls a function; one per dialog timer id.
#pragma once

#include <wx/timer.h>

#include <functional>

namespace ui::wxb {

class CallbackTimer : public wxTimer {
 public:
  explicit CallbackTimer(std::function<void()> fn) : fn_(std::move(fn)) {}
  void Notify() override { fn_(); }

 private:
  std::function<void()> fn_;
};

}  // namespace ui::wxb
