/*
 * Turns a dialog's label into a link that changes look under the pointer and opens its target when
 * clicked. Attach must come before the label can show anything; target, visited mark and underline
 * mode may be set earlier and are used then. RelayMessage starts a hover and a timer, OnTimer ends
 * it once the pointer has left, and Paint derives colour and font from the current flags.
 */
#include "workstation/dialogs/link_label.h"

#include <cstdio>

#include "platform/shell/shell.h"

namespace workstation {

namespace {
// The label's font when neither it nor its dialog has one.
const ui::Font kDefaultFont{"宋体", 12, false};
}  // namespace

void CLinkLabel::Attach(ui::Dialog& dialog, int id) {
  dialog_ = &dialog;
  label_ = &dialog.Item(id);
  // Target and text fill each other in: an empty target takes the label's text, and an empty label
  // then shows the target.
  if (target_.empty()) target_ = label_->text();
  if (label_->text().empty()) label_->SetText(target_);
  label_->SetTarget(target_);
  normal_ = label_->font() ? *label_->font() : dialog.font() ? *dialog.font() : kDefaultFont;
  normal_.underline = false;
  underlined_ = normal_;
  underlined_.underline = true;
  // The tooltip control is shared by id, so a dialog that already has one gets no second.
  ui::Control& tip = dialog.Has(kTipControl) ? dialog.Item(kTipControl)
                                             : dialog.Add(ui::Kind::Tooltip, kTipControl, ui::Rect{});
  tip.AddTip(id, target_);
  tip.SetTipsActive(true);
  // The handler keeps this pointer, so the link must live as long as the dialog can send clicks.
  dialog.Bind(id, ui::Notify::Clicked, [this](const ui::Event&) { OnClicked(); });
  FitToText();
  Paint();
}

void CLinkLabel::Detach() {
  if (dialog_ && hovering_) dialog_->KillTimer(kHoverTimer);
  hovering_ = false;
}

void CLinkLabel::SetTarget(const std::string& target) {
  target_ = target;
  if (!label_) return;
  label_->SetTarget(target);
  label_->SetText(target);
  if (dialog_ && dialog_->Has(kTipControl)) {
    ui::Control& tip = dialog_->Item(kTipControl);
    tip.AddTip(label_->id(), target);
  }
  FitToText();
}

void CLinkLabel::SetVisited(bool visited) {
  visited_ = visited;
  Paint();
}

// 1 underlines always, -1 only during a hover, and other values never.
void CLinkLabel::SetUnderline(int mode) {
  underline_ = mode;
  Paint();
}

void CLinkLabel::FitToText() {
  if (!label_) return;
  // Measured in the underlined font whichever is shown, so a change of underline does not resize
  // the label.
  ui::Size text = ui::MeasureText(underlined_, label_->text());
  ui::Rect r = label_->rect();
  // The right edge or the centre stays in place, so left must be worked out before the width
  // changes. A centred label at left 10, width 100, with text 40 wide moves to left 40.
  if (label_->HasStyle(ui::kAlignRight)) r.left = r.right() - text.width;
  else if (label_->HasStyle(ui::kAlignCenter)) r.left += (r.width - text.width) / 2;
  r.width = text.width;
  r.height = text.height;
  label_->Move(r);
}

void CLinkLabel::Paint() {
  if (!label_) return;
  ui::Colour colour = hovering_ ? kHoverColour : visited_ ? kVisitedColour : kLinkColour;
  label_->SetColours(colour, ui::kDefaultColour);
  bool underlined = underline_ == 1 || (underline_ == -1 && hovering_);
  label_->SetFont(underlined ? underlined_ : normal_);
}

bool CLinkLabel::MouseOver() const {
  ui::Point at = ui::CursorPosition(*dialog_);
  const ui::Rect& r = label_->rect();
  return at.x >= r.left && at.x < r.right() && at.y >= r.top && at.y < r.bottom();
}

// Further moves during a hover return early, so the timer is set once for each hover.
void CLinkLabel::RelayMessage(const ui::Message& message) {
  if (!label_ || message.kind != ui::Message::MouseMove || message.controlId != label_->id() || hovering_) return;
  hovering_ = true;
  Paint();
  dialog_->SetTimer(kHoverTimer, kHoverMilliseconds);
}

// True means the timer was the link's own, even when the pointer is still over the label and the
// hover goes on.
bool CLinkLabel::OnTimer(int timerId) {
  if (timerId != kHoverTimer) return false;
  if (label_ && !MouseOver()) {
    hovering_ = false;
    dialog_->KillTimer(kHoverTimer);
    Paint();
  }
  return true;
}

std::string CLinkLabel::OpenFailureText(int code) {
  switch (code) {
    case 0: return "The operating system is out\nof memory or resources.";
    case 2: return "The specified file was not found.";
    case 3: return "The specified path was not found.";
    case 5: return "The operating system denied\naccess to the specified file.";
    case 8: return "There was not enough memory to complete the operation.";
    case 11: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26: return "A sharing violation occurred. ";
    case 27: return "The filename association is\nincomplete or invalid.";
    case 28: return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29: return "The DDE transaction failed.";
    case 30: return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
    case 31: return "There is no application associated\nwith the given filename extension.";
    case 32: return "The specified dynamic-link library was not found.";
    default: {
      char buf[64];
      std::snprintf(buf, sizeof buf, "Unknown Error (%d) occurred.", code);
      return buf;
    }
  }
}

void CLinkLabel::OnClicked() {
  // Ends the hover now instead of waiting for the next tick, so no hover timer runs while the
  // target opens or the message box is up.
  if (hovering_) {
    hovering_ = false;
    dialog_->KillTimer(kHoverTimer);
    Paint();
  }
  int code = shell::OpenDocument(target_);
  // Values above 32 mean success, as with ShellExecute; 32 itself is still an error with its own
  // text. A failure also clears an earlier visited mark.
  if (code > 32) {
    SetVisited(true);
    return;
  }
  SetVisited(false);
  ui::MessageBox(dialog_, "Unable to open hyperlink:\n\n" + OpenFailureText(code), "", ui::MB_ICONWARNING);
}

}  // namespace workstation
