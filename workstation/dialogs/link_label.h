// A label that opens its target (a web address) when clicked, drawn in the
// link, visited and hover colours.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace workstation {

class CLinkLabel {
 public:
  static constexpr ui::Colour kLinkColour = 0xEE0000;     // RGB(0, 0, 238)
  static constexpr ui::Colour kVisitedColour = 0x8B1A55;  // RGB(85, 26, 139)
  static constexpr ui::Colour kHoverColour = 0x0000FF;    // RGB(255, 0, 0)

  // Takes over the label id of the dialog.
  void Attach(ui::Dialog& dialog, int id);
  void SetTarget(const std::string& target);
  void SetVisited(bool visited);
  void SetUnderline(int mode) { underline_ = mode; }   // -1 while hovering, 1 always, 0 never
  const std::string& target() const { return target_; }
  bool visited() const { return visited_; }
  int underline() const { return underline_; }

  // The click: opens the target; on failure a warning with the reason.
  void OnClicked();
  // The warning text for a failed open with this code.
  static std::string OpenFailureText(int code);

 private:
  void Paint();
  ui::Dialog* dialog_ = nullptr;
  ui::Control* label_ = nullptr;
  std::string target_;
  bool visited_ = false;
  int underline_ = -1;
};

}  // namespace workstation
