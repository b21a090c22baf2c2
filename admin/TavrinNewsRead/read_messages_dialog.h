// The received messages: fetched from the server into News files at
// opening, listed newest first, shown on a click, marked read after two
// seconds or on command, marked unread again, deleted.
#pragma once

#include "admin/news_list/message_list_dialog.h"

inline constexpr int IDT_AUTO_MARK_READ = 100;

class CReadMessagesDialog : public news::CMessageListDialog {
 public:
  CReadMessagesDialog();

 protected:
  void FetchMessages() override;
  void LoadMessages() override;
  std::vector<ui::MenuItem> PopupCommands(int row) override;
  void MessageShown(int row) override;
  void OnTimer(int id) override;

 private:
  // Stores one server row as its News file; false when the row must stay
  // on the server (ill-formed, or the file could not be written).
  enum class Stored { Written, Passed, WriteFailed };
  Stored StoreMessage(const std::string& row);
  void MarkMessageRead(bool read);
  void DeleteMessage();
  void ColourRow(int row);
  void OnMarkRead() { MarkMessageRead(true); }
  void OnMarkUnread() { MarkMessageRead(false); }
};
