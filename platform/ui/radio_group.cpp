/*
 * Scans the dialog's creation order back to a group's start, then forward to its end.
 */
#include "platform/ui/radio_group.h"

#include <algorithm>

namespace ui {

std::vector<int> RadioGroup(const Dialog& dialog, int radioId) {
  const auto& order = dialog.order();
  const auto found = std::find(order.begin(), order.end(), radioId);
  if (found == order.end()) return {};
  size_t first = static_cast<size_t>(found - order.begin());
  // With radios 5, 6, 7 and kGroup on 5 and 7, asking for 6 steps back to 5.
  while (first > 0 && !dialog.Item(order[first]).HasStyle(kGroup) &&
         dialog.Item(order[first - 1]).kind() == Kind::Radio)
    --first;
  std::vector<int> group;
  for (size_t i = first; i < order.size(); ++i) {
    const Control& c = dialog.Item(order[i]);
    // The starting radio's own kGroup must not end the group; a later one does, here 7's, leaving
    // {5, 6}.
    if (c.kind() != Kind::Radio || (i > first && c.HasStyle(kGroup))) break;
    group.push_back(c.id());
  }
  return group;
}

bool StartsRadioGroup(const Dialog& dialog, int radioId) {
  const std::vector<int> group = RadioGroup(dialog, radioId);
  // An id the dialog lacks gives an empty group and so answers true.
  return group.empty() || group.front() == radioId;
}

}  // namespace ui
