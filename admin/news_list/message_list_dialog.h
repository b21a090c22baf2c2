// The dialog both message lists are built on (received messages and sent
// messages still on the server): the list of message files, the shown text,
// the count, the hidden address list, the start-up fetch on a timer ending in
// the host notification, and the popup menu. A row is remembered by its file
// name, never by its index, so a sort can never make a command act on
// another message.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/contracts/host_notify.h"
#include "common/frames/plugin_dialog.h"
#include "common/frames/sort_list.h"
#include "common/romate/romate_session.h"

namespace news {

inline constexpr int IDC_MESSAGE_LIST = 1001;
inline constexpr int IDC_MESSAGE_TEXT = 1002;
inline constexpr int IDC_MESSAGE_COUNT = 1003;
inline constexpr int IDC_ADDRESS_LIST = 2001;
using contracts::IDT_START_WORK;
inline constexpr int HN_PHASE = 6666;
inline constexpr int PHASE_WORK_ENDED = 1001;
inline constexpr int ID_MESSAGE_DELETE = 32772;   // also "撤销发送"
inline constexpr int ID_MESSAGE_READ = 32787;
inline constexpr int ID_MESSAGE_UNREAD = 32790;

// One command of the popup menu.
inline ui::MenuItem MenuCommand(int id, std::string text, bool enabled = true) {
  ui::MenuItem item;
  item.id = id;
  item.text = std::move(text);
  item.enabled = enabled;
  return item;
}

// What tells the two lists apart in the shared code.
struct ListFrame {
  std::string className, caption, section, columns;
  std::string folder;           // "News" or "Send"
  int fileColumn = 4;           // the file name's hidden column
  int receiverColumn = 0;       // hidden column: receiver's name and unit
  int senderColumn = 0;         // hidden column: sender's name and unit
  std::string notOpenTitle;     // "系统异常 NEWR-001"
};

class CMessageListDialog : public common::CPluginDialogOf<contracts::MessageListCall> {
 public:
  explicit CMessageListDialog(ListFrame frame);

 protected:
  // The start-up fetch from the server, ended by NotifyWorkEnded.
  virtual void FetchMessages() = 0;
  // The list from the files (run by the host notification).
  virtual void LoadMessages() = 0;
  // The popup's commands for the remembered row.
  virtual std::vector<ui::MenuItem> PopupCommands(int row) = 0;
  // After a shown message (the read list arms its mark timer here).
  virtual void MessageShown(int row) {}

  void OnSetUp() override;
  void OnTimer(int id) override;

  // A session with the library loaded, or nullptr: a library that does not
  // load is reported with loadFailTitle, a missing export passed over.
  std::unique_ptr<common::RomateSession> OpenRomate(const std::string& loadFailTitle);
  // Reports a failed request as the system's MAIN-003.
  void RequestFailed(const std::string& operation, const std::string& message);
  void NotifyWorkEnded();

  // Name, and name with unit, of an account from the address list; an
  // unknown account stands as its own id with an empty name-and-unit.
  struct Party {
    std::string name, nameAndUnit;
  };
  Party LookUp(const std::string& vekid);

  // The user's files of the folder ("News" + own id ...), valid names only,
  // in name order.
  std::vector<std::string> OwnFileNames();
  std::string FilePath(const std::string& name) const;
  // The row of the remembered file name, -1 when it is no longer listed.
  int RememberedRow();
  void Remember(const std::string& name) { remembered_ = name; }
  void Forget() { remembered_.clear(); }
  void ShowCount(const std::string& format);

  const std::string& OwnVekid() const { return call().vekid; }
  const ListFrame& frame() const { return frame_; }

  common::CSortListCtrl list;
  common::CSortListCtrl addresses;
  std::string messageText;

 private:
  void LoadAddressList();
  void ShowMessage();
  void OpenPopup();
  intptr_t OnHostNotify(uintptr_t wParam, intptr_t lParam);

  ListFrame frame_;
  std::string remembered_;
};

}  // namespace news
