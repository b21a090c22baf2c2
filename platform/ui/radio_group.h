// Radio groups of a dialog, as both backends see them: a group runs from a
// radio marked kGroup, or one that follows a control of another kind (or
// comes first), up to the next such radio, in creation order.
#pragma once

#include <vector>

#include "platform/ui/dialog.h"

namespace ui {

// The ids of the radios in radioId's group, in creation order; empty when
// the dialog has no control radioId.
std::vector<int> RadioGroup(const Dialog& dialog, int radioId);

// True when radioId begins its group (the toolkit marks it so).
bool StartsRadioGroup(const Dialog& dialog, int radioId);

}  // namespace ui
