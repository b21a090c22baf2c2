// The about box: the version line and the organisation's labels.
#pragma once

#include "platform/ui/ui.h"

namespace workstation {

class CAboutDialog : public ui::Dialog {
 public:
  // appDir gives the organisation texts (Control/Pages.txt AboutLine1..5).
  explicit CAboutDialog(const std::string& appDir);

 protected:
  bool OnInitDialog() override;
};

}  // namespace workstation
