// What a shown dialog hides from its user: a label, check box or button
// whose caption does not fit its rectangle in the font it is drawn in (and
// a one-line edit whose text does not), and an empty band under the lowest
// control. Each finding names the control.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/wx/dialog_window.h"

namespace gui_test {

// One line per control whose text is cut: id, text, what it needs, what it has.
std::vector<std::string> CutCaptions(ui::wxb::DialogWindow& w);
// The height of the client area below the lowest shown control.
int EmptyBandBelowControls(ui::wxb::DialogWindow& w);

}  // namespace gui_test
