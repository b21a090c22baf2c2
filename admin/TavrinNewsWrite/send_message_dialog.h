// Sending a message: the other cataloguers the user may write to, ticked in
// a check list, and one server row per ticked receiver.
#pragma once

#include <string>
#include <vector>

#include "common/frames/plugin_dialog.h"
#include "common/frames/sort_list.h"

inline constexpr int IDC_SEND = 1001;
inline constexpr int IDC_RECEIVERS = 1002;
inline constexpr int IDC_TEXT = 1003;
inline constexpr int IDC_TICK_GROUP = 1004;
inline constexpr int IDC_TICK_ALL = 1005;
inline constexpr int IDC_TICK_NONE = 1006;
inline constexpr int IDC_SORT_GROUP = 1007;
inline constexpr int IDC_SORT_VEKID = 1008;
inline constexpr int IDC_SORT_NAME = 1009;
inline constexpr int IDC_SORT_UNIT = 1010;
inline constexpr int IDC_RECEIVER_TABLE = 2001;
inline constexpr int kMostTextBytes = 2000;

class CSendMessageDialog : public common::CPluginDialogOf<contracts::SendMessageCall> {
 public:
  CSendMessageDialog();

 protected:
  void OnSetUp() override;

 private:
  void LoadReceivers();
  // Sorts the hidden table by column and rebuilds the check list from it
  // (every tick is lost).
  void FillReceiverBox(int column);
  void TickAll(bool on);
  void SendToReceivers();

  common::CSortListCtrl receivers_;
  // The vekid of each line of the check list, in its order: a name or unit
  // holding RS must never decide where a message goes.
  std::vector<std::string> lineVekids_;
};

// The message's content: each line of the text as typed (ended by Enter)
// followed by RS.
std::string MessageContent(const std::string& text);
// "%-10s%-30s" + RS + vekid.
std::string ReceiverLine(const std::string& name, const std::string& unit, const std::string& vekid);
