// Which requests the failure switch breaks: every request, or only those of
// one way and table (--fail-on WAY:TABLE), and only from the n-th of them on
// (--fail-from N, counted from 1).
#pragma once

#include <string>
#include <string_view>

#include "standins/project-server/http_server.h"

namespace standin {

class FailSwitch {
 public:
  FailSwitch() = default;
  explicit FailSwitch(FailMode mode) : mode_(mode) {}

  void SetMode(FailMode mode) { mode_ = mode; }
  // "WAY:TABLE"; false when it is not of that form.
  bool LimitTo(std::string_view wayAndTable);
  // N of 1 or more; false otherwise.
  bool StartAt(std::string_view n);

  // The mode this request is answered in; counts the requests it applies to.
  FailMode ModeFor(std::string_view formBody);

 private:
  FailMode mode_ = FailMode::None;
  std::string way_, table_;
  long long from_ = 1;
  long long seen_ = 0;
};

}  // namespace standin
