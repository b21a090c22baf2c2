// The user's sent messages that no receiver has fetched yet: copied from the
// server into Send files at opening (a cache of this dialog only, cleared at
// opening and closing), listed, shown on a click, withdrawn on command.
#pragma once

#include "admin/news_list/message_list_dialog.h"

class CSentMessagesDialog : public news::CMessageListDialog {
 public:
  CSentMessagesDialog();

 protected:
  void OnSetUp() override;
  void OnCancel() override;
  void OnOK() override;
  void FetchMessages() override;
  void LoadMessages() override;
  std::vector<ui::MenuItem> PopupCommands(int row) override;

 private:
  void WithdrawMessage();
  void ClearSendCache();
  // Drops the remembered row and its Send file; false after reporting a
  // file that could not be removed.
  bool DropRow(int row);
};
