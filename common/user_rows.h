// Accounts: the user row of the server table TavrinUser, its local file
// User/User<vekid>.txt, the login fields kept after login, and the rights
// string UserFlags.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace common {

// Fields of a UserRow (username, the 15 content fields, writetime) joined by
// "〓"; content field k is row field k + 1.
enum UserRowField {
  kRowUsername = 0,
  kRowPassword = 1,
  kRowNiiCode = 2,
  kRowNiiUser = 3,
  kRowNiiPassword = 4,
  kRowUserFlags = 5,
  kRowCreated = 6,
  kRowStopDate = 7,
  kRowLocations = 8,
  kRowDisplayName = 9,
  kRowUnitFullName = 10,
  kRowUnitShortName = 11,
  kRowAddress = 12,
  kRowTelephone = 13,
  kRowEmail = 14,
  kRowVekid = 15,
  kRowWritetime = 16,
  kRowFieldCount = 17,
};

// Positions of UserFlags.
enum UserFlagPosition {
  kFlagUserType = 0,
  kFlagWorkMode = 1,     // C: database, otherwise ISO files
  kFlagProduction = 2,   // Y: NII production server
  kRightSearch = 3,
  kRightSubmitHoldings = 4,
  kRightSaveBibliographic = 5,
  kRightSaveAuthority = 6,
  kRightReadMessages = 7,
  kRightSendMessages = 8,
  kRightAddressBook = 9,
  kRightStatistics = 10,
  kRightAccount = 11,
  kRightSettings = 12,
  kRightSpare = 13,
};

// The character at a position, '\0' beyond the end.
char FlagAt(const std::string& flags, int position);
// True when the position holds 'Y'; a short string reads as not Y.
bool HasRight(const std::string& flags, int position);

// The labels of positions 3 to 13 as the account dialog lists them.
const std::vector<std::string>& RightLabels();

std::string UserFilePath(const std::string& appDir, const std::string& vekid);

// True when the text holds a byte below 0x20. Such a byte in a row breaks it
// where the row travels: LF and CR split the server's one-row-a-line
// answers, RS, US, GS and FS are the marks of messages and records.
bool HoldsControlByte(const std::string& text);

// Writes the row (17 fields joined by "〓") as User/User<vekid>.txt: the two
// password fields sealed under the installation key, the whole row in the
// two-letter code and LF; the file's time is set to the row's writetime.
bool WriteUserFile(const std::string& appDir, const std::string& row);
// Reads a user file back into a row. With openPasswords the two password
// fields are unsealed (empty when they cannot be); without, they are empty.
std::optional<std::string> ReadUserFile(const std::string& appDir, const std::string& path,
                                        bool openPasswords);

// The eight fields the main program keeps from login to exit, in the order of
// the hand-over to a restarted program.
struct LoginFields {
  std::string vekid, displayName, unitFullName, locations, userFlags, niiCode, niiUser, niiPassword;
  static LoginFields FromUserRow(const std::string& row);
  // Each field followed by "〓"; the NII password is left empty (it is
  // handed over apart).
  std::string ToHandOver() const;
  static LoginFields FromHandOver(const std::string& text);
};

// True while the account may be used on today (both YYYYMMDD): up to and
// including the stop date.
bool AccountOpenOn(const std::string& stopDate, const std::string& today);

}  // namespace common
