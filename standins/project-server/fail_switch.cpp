#include "standins/project-server/fail_switch.h"

#include "common/contracts/form_encoding.h"

namespace standin {

bool FailSwitch::LimitTo(std::string_view wayAndTable) {
  size_t colon = wayAndTable.find(':');
  // Both halves must be there, because an empty way_ means no limit to ModeFor.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == wayAndTable.size()) return false;
  way_ = std::string(wayAndTable.substr(0, colon));
  table_ = std::string(wayAndTable.substr(colon + 1));
  return true;
}

bool FailSwitch::StartAt(std::string_view n) {
  if (n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string_view::npos) return false;
  from_ = std::stoll(std::string(n));
  return from_ >= 1;
}

FailMode FailSwitch::ModeFor(std::string_view formBody) {
  if (mode_ == FailMode::None) return mode_;
  if (!way_.empty()) {
    requests::FormFields form = requests::ParseForm(formBody);
    if (requests::FormValue(form, "ways").value_or("") != way_ ||
        requests::FormValue(form, "table").value_or("") != table_)
      return FailMode::None;
  }
  // Requests filtered out above are not counted. With from_ 3 the first two that apply get None.
  return ++seen_ >= from_ ? mode_ : FailMode::None;
}

}  // namespace standin
