// The dialog plug-ins' calls. Every argument begins with the application
// folder and ends with the screen-size level and the tooltip switch; the
// plug-in's own values stand between. Host and plug-in both go through the
// structs below: the host builds the argument with ToArgument, the plug-in
// reads it with FromArgument (a missing piece reads empty).
#pragma once

#include <string>
#include <string_view>

#include "common/contracts/server_frame.h"

namespace contracts {

// The main program always passes the tooltip switch off.
inline constexpr const char* kTooltipsOff = "0";

// The two pieces that close every dialog call.
struct DialogLook {
  int sizeLevel = 0;                     // 0-3, the layout files' level
  std::string tooltips = kTooltipsOff;   // the plug-in relays tooltips at its own value ("1" or "Y")
  bool operator==(const DialogLook&) const = default;
};

// TavrinStatis and TavrinKeyGBK: nothing of their own.
struct FolderCall {
  std::string appDir;
  DialogLook look;
  bool operator==(const FolderCall&) const = default;
};

// The coded-field editors (TavrinTagHAD, TavrinTag100, 105, 106, 110): the
// field text after its tag, the label for TavrinTagHAD.
struct CodedFieldCall {
  std::string appDir;
  std::string fieldText;
  DialogLook look;
  bool operator==(const CodedFieldCall&) const = default;
};

// TavrinTagGBK: the whole field text, tag first, and the list it is from,
// which picks the indicator tables.
inline constexpr std::string_view kBooksList = "Books";
inline constexpr std::string_view kAuthorList = "Author";
struct VariableFieldCall {
  std::string appDir;
  std::string fieldText;
  std::string list;   // kBooksList or kAuthorList
  DialogLook look;
  bool operator==(const VariableFieldCall&) const = default;
};

// TavrinAddress: the user's own account and rights.
struct AddressBookCall {
  std::string appDir;
  std::string vekid;
  std::string userFlags;
  DialogLook look;
  bool operator==(const AddressBookCall&) const = default;
};

// TavrinNewsRead and TavrinNewsCheck: the project server and the user's own
// account. The lists pass one more piece on, after the body of every
// TavrinRomate request they send: the piece after the look, which the main
// program never sends, so the requests carry an empty sixth piece.
struct MessageListCall {
  ServerFrame project;
  std::string vekid;
  DialogLook look;
  std::string romateSixthPiece;   // sent only when it holds something
  bool operator==(const MessageListCall&) const = default;
};

// TavrinNewsWrite: the sender as the message names it ("name(unit)") and the
// user's rights, which also go after the body of its TavrinRomate requests.
struct SendMessageCall {
  ServerFrame project;
  std::string vekid;
  std::string sender;
  std::string userFlags;
  DialogLook look;
  bool operator==(const SendMessageCall&) const = default;
};

// TavrinUser: the user's own account.
struct AccountCall {
  ServerFrame project;
  std::string vekid;
  DialogLook look;
  bool operator==(const AccountCall&) const = default;
};

// TavrinSystem: the user's account, holding locations and rights.
struct SettingsCall {
  ServerFrame project;
  std::string vekid;
  std::string locations;
  std::string userFlags;
  DialogLook look;
  bool operator==(const SettingsCall&) const = default;
};

// Defined for each call above.
template <class Call>
std::string ToArgument(const Call& call);
template <class Call>
Call FromArgument(std::string_view argument);
// Whether a value of the call (any piece but the application folder and the
// look) holds "◎": sent, it would shift every later piece.
template <class Call>
bool ValueHoldsPieceSeparator(const Call& call);

}  // namespace contracts
