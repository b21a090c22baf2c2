/*
 * Draws the button entirely from three states: enabled, hovering_ and pressed_. The mouse handlers
 * only change the flags and ask for a repaint, and OnPaint turns them into edges, icon and
 * caption. The callback runs on release, not on press.
 */
#include "platform/ui/wx/toolbar_button.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace ui::wxb {

ToolbarButton::ToolbarButton(wxWindow* parent, const wxString& caption, const wxBitmap& icon,
                       std::function<void()> clicked)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, wxSize(kToolButtonWidth, kToolButtonHeight),
                wxBORDER_NONE),
      icon_(icon),
      clicked_(std::move(clicked)) {
  SetLabel(caption);
  // Equal minimum and maximum keep a sizer from stretching the cell.
  SetMinSize(wxSize(kToolButtonWidth, kToolButtonHeight));
  SetMaxSize(wxSize(kToolButtonWidth, kToolButtonHeight));
  // wxAutoBufferedPaintDC needs this style; OnPaint therefore has to clear the background itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (icon_.IsOk()) greyIcon_ = icon_.ConvertToDisabled();
  Bind(wxEVT_PAINT, &ToolbarButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &ToolbarButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &ToolbarButton::OnLeftUp, this);
  // When capture is taken away the release may never arrive, so the press is dropped here without
  // a click.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    pressed_ = false;
    Refresh();
  });
  Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& e) {
    hovering_ = true;
    Refresh();
    e.Skip();
  });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
    // Leaving also cancels the press, so a later release does not count as a click.
    hovering_ = pressed_ = false;
    Refresh();
    e.Skip();
  });
}

// The repaint is needed because OnPaint picks the icon and text colour by the enabled state.
bool ToolbarButton::Enable(bool enable) {
  bool changed = wxControl::Enable(enable);
  Refresh();
  return changed;
}

void ToolbarButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  bool enabled = IsEnabled();
  if (enabled && (hovering_ || pressed_)) {
    wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    // Swapping the two edge colours turns the raised look into a sunken one.
    if (pressed_) std::swap(light, dark);
    dc.SetPen(wxPen(light));
    dc.DrawLine(0, size.y - 1, 0, 0);
    dc.DrawLine(0, 0, size.x - 1, 0);
    dc.SetPen(wxPen(dark));
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y - 1);
    dc.DrawLine(size.x - 1, size.y - 1, 0, size.y - 1);
  }
  int shift = pressed_ ? 1 : 0;
  const wxBitmap& icon = enabled ? icon_ : greyIcon_;
  // Without an icon the caption's area starts here. With one 24 pixels high it starts at 28 and,
  // in a 47 pixel cell, is 18 high.
  int iconBottom = 4;
  if (icon.IsOk()) {
    dc.DrawBitmap(icon, (size.x - icon.GetWidth()) / 2 + shift, 4 + shift, true);
    iconBottom = 4 + icon.GetHeight();
  }
  dc.SetFont(GetFont());
  dc.SetTextForeground(enabled ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)
                               : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
  wxRect text(0, iconBottom, size.x, size.y - iconBottom - 1);
  text.Offset(shift, shift);
  dc.DrawLabel(GetLabel(), text, wxALIGN_CENTRE);
}

void ToolbarButton::OnLeftDown(wxMouseEvent&) {
  if (!IsEnabled()) return;
  pressed_ = true;
  CaptureMouse();
  Refresh();
}

void ToolbarButton::OnLeftUp(wxMouseEvent& event) {
  // Capture may already be gone, and releasing it when not held is an error in wx.
  if (HasCapture()) ReleaseMouse();
  bool click = pressed_ && wxRect(GetClientSize()).Contains(event.GetPosition());
  pressed_ = false;
  Refresh();
  // Called last, with capture released and the flag cleared, so a callback that opens a modal
  // dialog does not leave the button pressed.
  if (click && IsEnabled() && clicked_) clicked_();
}

}  // namespace ui::wxb
