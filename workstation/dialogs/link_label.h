// A label that opens its target (a web address) when clicked, drawn in the
// link, visited and hover colours, with the hand cursor, underlined while
// the mouse is over it (or always, or never), fitted to its text, and a tip
// that shows the target.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace workstation {

class CLinkLabel {
 public:
  static constexpr ui::Colour kLinkColour = 0xEE0000;     // RGB(0, 0, 238)
  static constexpr ui::Colour kVisitedColour = 0x8B1A55;  // RGB(85, 26, 139)
  static constexpr ui::Colour kHoverColour = 0x0000FF;    // RGB(255, 0, 0)
  static constexpr int kHoverTimer = 100;
  static constexpr int kHoverMilliseconds = 100;
  static constexpr int kTipControl = 3090;   // the tooltip control it adds to its dialog

  // Takes over the label id of the dialog: the target from its text (or the
  // text from the target), its fonts, its size and its tip.
  void Attach(ui::Dialog& dialog, int id);
  // Before the dialog goes: the hover timer stops.
  void Detach();
  void SetTarget(const std::string& target);
  void SetVisited(bool visited);
  void SetUnderline(int mode);   // -1 while hovering, 1 always, 0 never
  const std::string& target() const { return target_; }
  bool visited() const { return visited_; }
  bool hovering() const { return hovering_; }
  int underline() const { return underline_; }

  // The dialog hands it every message first (PreTranslateMessage): a mouse
  // move over the label starts the hover.
  void RelayMessage(const ui::Message& message);
  // The dialog's timer: true when it was the hover timer. Once the mouse is
  // off the label the hover ends.
  bool OnTimer(int timerId);
  // The click: opens the target; on failure a warning with the reason.
  void OnClicked();
  // The warning text for a failed open with this code.
  static std::string OpenFailureText(int code);

 private:
  void Paint();
  void FitToText();
  bool MouseOver() const;
  ui::Dialog* dialog_ = nullptr;
  ui::Control* label_ = nullptr;
  std::string target_;
  bool visited_ = false;
  bool hovering_ = false;
  int underline_ = -1;
  ui::Font normal_;
  ui::Font underlined_;
};

}  // namespace workstation
