// The link dialog: a message and one link to an outside page chosen by the
// title (the help links and the missing Tavrin.sys notice).
#pragma once

#include "platform/ui/ui.h"
#include "workstation/dialogs/link_label.h"

namespace workstation {

class CLinkDialog : public ui::Dialog {
 public:
  CLinkDialog();
  std::string appDir;
  std::string title;
  std::string message;
  CLinkLabel link;

  // The page a title opens, or empty for a title with no page of its own.
  static std::string TargetForTitle(const std::string& appDir, const std::string& title);

 protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(const ui::Message& message) override;
  void OnTimer(int id) override;
  void OnOK() override;
  void OnCancel() override;
};

}  // namespace workstation
