// One toolbar button as the program's toolbars draw it: a fixed 50 x 47
// cell with the icon above the caption, flat until the mouse is over it,
// raised while hovered and sunken while pressed, greyed when disabled.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

#include <functional>

namespace ui::wxb {

inline constexpr int kToolButtonWidth = 50;
inline constexpr int kToolButtonHeight = 47;

class ToolbarButton : public wxControl {
 public:
  ToolbarButton(wxWindow* parent, const wxString& caption, const wxBitmap& icon, std::function<void()> clicked);
  bool AcceptsFocus() const override { return false; }
  bool Enable(bool enable = true) override;

 protected:
  wxSize DoGetBestSize() const override { return wxSize(kToolButtonWidth, kToolButtonHeight); }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  wxBitmap icon_;
  wxBitmap greyIcon_;
  std::function<void()> clicked_;
  bool hovering_ = false;
  bool pressed_ = false;
};

}  // namespace ui::wxb
