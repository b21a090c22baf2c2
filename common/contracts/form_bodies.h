// Every form body the program sends to the project server, one function per
// body, so that no caller formats a body by hand. Each value is
// form-encoded over its GBK bytes; keys stand in the server's order, and a
// key without a value is sent as "key=".
#pragma once

#include <string>
#include <string_view>

namespace requests {

// The project-server tables.
inline constexpr const char* kUserTable = "TavrinUser";
inline constexpr const char* kVersTable = "TavrinVers";
inline constexpr const char* kFileTable = "TavrinFile";
inline constexpr const char* kLoginTable = "TavrinLogin";
inline constexpr const char* kWarnTable = "TavrinWarn";
inline constexpr const char* kNewsTable = "TavrinNews";
inline constexpr const char* kNiiIdTable = "TavrinNiiID";
inline constexpr const char* kSystemTable = "TavrinSystem";

// ---- TavrinUser
// Login: the account's content (first row); no row: unknown user.
std::string SelectUserContent(std::string_view userName);
// Start-up update: the number of user rows.
std::string CountUsers();
// Start-up update: one page of 30 rows username〓content〓writetime.
std::string BrowseUsers(int firstRow);
// Account plug-in: saving the account's content.
std::string UpdateUserContent(std::string_view content, std::string_view userName);
// Account plug-in: renaming.
std::string RenameUser(std::string_view newName, std::string_view oldName);
// Account plug-in: the row username〓content〓writetime after a change.
std::string SelectUserRow(std::string_view userName);

// ---- TavrinVers
std::string SelectFileStamp();
std::string SelectUserStamp();
// Account plug-in: a new user-list stamp "%Y%m%d%H%M%S" after a change.
std::string UpdateUserStamp(std::string_view stamp);

// ---- TavrinFile
// Every head row fname〓content ("*-0000").
std::string SelectFileHeads();
// The content of piece pieceNumber (from 1) of the file: "name-%04d".
std::string SelectFilePiece(std::string_view fileName, int pieceNumber);

// ---- TavrinLogin
std::string InsertLogin(std::string_view vekid, std::string_view clientTime);

// ---- TavrinWarn
std::string SelectNotice(std::string_view vekid);
std::string UpdateNotice(std::string_view notice, std::string_view vekid);

// ---- TavrinNews
// Any row: an unread message waits.
std::string SelectWaitingMessage(std::string_view vekid);
// Message reader: ids of received messages; one received message.
std::string SelectReceivedMessageIds(std::string_view vekid);
std::string SelectReceivedMessage(std::string_view id);
// Sent messages: ids of messages sent; one sent message.
std::string SelectSentMessageIds(std::string_view vekid);
std::string SelectSentMessage(std::string_view id);
std::string DeleteMessage(std::string_view id);
// One message to one receiver; text with RS for each line end.
std::string InsertMessage(std::string_view receiver, std::string_view sender, std::string_view text);

// ---- TavrinNiiID
std::string InsertSavedRecord(std::string_view vekid, std::string_view content);

// ---- TavrinSystem
std::string SelectSettings(std::string_view vekid);
std::string UpdateSettings(std::string_view settingsText, std::string_view vekid);
std::string InsertSettings(std::string_view vekid, std::string_view settingsText);

}  // namespace requests
