// The address book: the other cataloguers from the local user files, with
// the details of the clicked one. Reads nothing from the server.
#pragma once

#include "common/frames/plugin_dialog.h"
#include "common/frames/sort_list.h"

inline constexpr int IDC_ADDRESS_LIST = 1001;
inline constexpr int IDC_ADDRESS_COUNT = 1002;
inline constexpr int IDC_DETAIL_GROUP = 1003;
inline constexpr int IDC_DETAIL_NAME = 1005;
inline constexpr int IDC_DETAIL_UNIT = 1007;
inline constexpr int IDC_DETAIL_ADDRESS = 1009;
inline constexpr int IDC_DETAIL_TELEPHONE = 1011;
inline constexpr int IDC_DETAIL_EMAIL = 1013;

class CAddressBookDialog : public common::CPluginDialogOf<contracts::AddressBookCall> {
 public:
  CAddressBookDialog();

 protected:
  void OnSetUp() override;

 private:
  void LoadAddressBook();
  void ShowAddressDetails(int row);
  void OnListClick();

  common::CSortListCtrl list_;
};
