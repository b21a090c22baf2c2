// The personal account: the user's own row from User/User<vekid>.txt, with
// the account name, password, name, address, telephone and e-mail open to
// change. Save checks them, writes the changes into the server's row
// (whose rights and other fields stay the server's), renews the user-list
// stamp and rewrites the own file from the row the server then holds.
#pragma once

#include <string>
#include <vector>

#include "account_fields.h"
#include "common/frames/plugin_dialog.h"
#include "common/romate/romate_session.h"

namespace account {
inline constexpr int IDC_ACCOUNT = 1003, IDC_PASSWORD = 1005, IDC_REPEAT = 1007, IDC_NAME = 1009;
inline constexpr int IDC_UNIT_FULL = 1011, IDC_UNIT_SHORT = 1013, IDC_ADDRESS = 1015, IDC_TELEPHONE = 1017;
inline constexpr int IDC_EMAIL = 1019, IDC_LOCATIONS = 1021, IDC_RIGHTS = 1023;
inline constexpr int IDC_CREATED = 2001, IDC_STOP_DATE = 2002, IDC_CATALOGUING = 2003, IDC_TRAINING = 2004;
inline constexpr int IDC_NII_CODE = 2005, IDC_NII_USER = 2006, IDC_NII_PASSWORD = 2007;
inline constexpr int IDC_TYPE_ADMIN = 2008, IDC_TYPE_TERLA = 2009, IDC_TYPE_PUBLIC = 2010;
inline constexpr int IDC_MODE_TERLA = 2011, IDC_MODE_PUBLIC = 2012;
}  // namespace account

class CUserAccountDialog : public common::CPluginDialogOf<contracts::AccountCall> {
 public:
  CUserAccountDialog();

 protected:
  void OnSetUp() override;
  // Enter and the default button; nothing while Save is disabled.
  void OnOK() override {
    if (Item(ui::IDOK).enabled()) SaveAccount();
  }

 private:
  const std::string& OwnVekid() const { return call().vekid; }

  void AddAccountControls();
  void ReadUserFile();
  void CollectOtherUserNames();
  void FillControls(const std::string& accountName, const account::Content& content);
  account::Content ControlsContent() const;
  std::string ControlsFlags() const;
  void CheckDuplicateUserName();
  void BuildAccountContent();
  void SaveAccount();
  bool UsedByAnotherUser(const std::string& name) const;
  // The content of the account's one row on the server, which must be the
  // own vekid's; false (after a message) otherwise.
  bool FetchOwnContent(common::RomateSession& session, const std::string& accountName, account::Content& content);
  // The same for the whole row (username, content, writetime).
  bool FetchOwnRow(common::RomateSession& session, const std::string& accountName, std::string& row);
  // True when the server knows another account of this name.
  bool NameTakenOnServer(common::RomateSession& session, const std::string& accountName, bool& failed);
  void RenewUserStamp(common::RomateSession& session);

  std::string accountRead_;        // the comparison base: renewed by every save
  account::Content contentRead_;
  std::string flagsRead_;          // UserFlags as read (character 0 is kept when no radio matches)
  std::vector<std::string> otherNames_;
};
