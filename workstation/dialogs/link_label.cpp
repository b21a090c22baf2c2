/*
 * Turns a control of a dialog into a link: Attach stores pointers to both, settles the target and
 * binds the click. A click hands the target to the shell, and the code that comes back decides the
 * colour and whether a warning appears. The bound handler holds this object's address, so the
 * label must stay in place while the dialog can still deliver clicks.
 */
#include "workstation/dialogs/link_label.h"

#include <cstdio>

#include "platform/shell/shell.h"

namespace workstation {

void CLinkLabel::Attach(ui::Dialog& dialog, int id) {
  dialog_ = &dialog;
  label_ = &dialog.Item(id);
  // A target set earlier wins; otherwise the control's text becomes the target. The next line
  // works the other way and fills only a blank control, so an existing caption stays.
  if (target_.empty()) target_ = label_->text();
  if (label_->text().empty()) label_->SetText(target_);
  label_->SetTarget(target_);
  dialog.Bind(id, ui::Notify::Clicked, [this](const ui::Event&) { OnClicked(); });
  Paint();
}

void CLinkLabel::SetTarget(const std::string& target) {
  target_ = target;
  // Before Attach there is no control, so only the string is kept and Attach applies it later.
  if (label_) {
    label_->SetTarget(target);
    label_->SetText(target);
  }
}

void CLinkLabel::SetVisited(bool visited) {
  visited_ = visited;
  Paint();
}

void CLinkLabel::Paint() {
  if (label_) label_->SetColours(visited_ ? kVisitedColour : kLinkColour, ui::kDefaultColour);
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
  int code = shell::OpenDocument(target_);
  // 32 is still a failure with its own text; success starts at 33.
  if (code > 32) {
    SetVisited(true);
    return;
  }
  // A failed open also takes back the visited colour of an earlier success.
  SetVisited(false);
  ui::MessageBox(dialog_, "Unable to open hyperlink:\n\n" + OpenFailureText(code), "", ui::MB_ICONWARNING);
}

}  // namespace workstation
