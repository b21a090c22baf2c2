// The widget of each control kind: making it, binding the user's input back
// into the model, and copying the model's changes onto it.
#pragma once

#include <wx/window.h>

#include <cstdint>

#include "platform/ui/control.h"

namespace ui::wxb {

class DialogWindow;

// Makes the widget of control on parent with its whole state and binds its
// events to w. nullptr for kinds without a window (tooltip).
wxWindow* MakeWidget(DialogWindow& w, Control& control, wxWindow* parent);
// Copies one aspect of the model onto the widget.
void UpdateWidget(DialogWindow& w, Control& control, wxWindow* widget, Aspect aspect);
// True when a style change needs a new widget (the toolkit fixes those bits
// when it makes the widget).
bool NeedsNewWidget(Kind kind, uint32_t madeWith, uint32_t now);

// The list view (list_view.cpp).
wxWindow* MakeListView(DialogWindow& w, Control& control, wxWindow* parent);
void UpdateListView(DialogWindow& w, Control& control, wxWindow* widget, Aspect aspect);

// Tooltip mark-up removed: the toolkit's tips are plain text.
std::string PlainTip(const std::string& gbk);

}  // namespace ui::wxb
