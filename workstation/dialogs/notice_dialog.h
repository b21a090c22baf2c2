// The text viewer: server notices ("系统通告", "系统通知") and, under any
// other title, the NII record text of the last search.
#pragma once

#include "platform/ui/ui.h"

namespace workstation {

class CNoticeDialog : public ui::Dialog {
 public:
  CNoticeDialog();
  std::string appDir;
  std::string title;
  std::string text;
  int acknowledged = 0;   // the check box "已阅，下次启动不再显示此消息"

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
};

}  // namespace workstation
