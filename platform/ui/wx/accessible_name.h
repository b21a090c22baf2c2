// The names that assistive technology (a screen reader, a desktop test
// reading the accessibility bus) gives the controls that have no caption of
// their own: edits, combo boxes, lists.
#pragma once

#include <wx/window.h>

#include <string>

#include "platform/ui/dialog.h"

namespace ui::wxb {

class DialogWindow;

// The caption of the label placed just before the control in the dialog's
// control table (GBK), empty when it has none or its kind shows a caption.
std::string AccessibleLabel(const Dialog& dialog, const Control& control);
// Names the widget of control; again when the label's text changes.
void ApplyAccessibleName(DialogWindow& w, const Control& control, wxWindow* widget);
// A label's text changed: the control after it takes the new name.
void LabelChanged(DialogWindow& w, const Control& label);

}  // namespace ui::wxb
