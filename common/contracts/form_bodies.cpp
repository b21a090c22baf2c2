#include "common/contracts/form_bodies.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "common/pieces.h"
#include "common/contracts/form_encoding.h"

namespace requests {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// "ways=<way>&table=<table>" and then "&key=value" for each pair, in order.
std::string Body(std::string_view way, std::string_view table, std::initializer_list<Pair> pairs) {
  std::string body = "ways=";
  body.append(way).append("&table=").append(table);
  for (const auto& [key, value] : pairs) body.append("&").append(key).append("=").append(FormEncode(value));
  return body;
}

std::string Select(std::string_view table, std::string_view a, std::string_view b, std::string_view c,
                   std::string_view column, std::string_view value, std::string_view limit) {
  return Body("SELECT", table,
              {{"ntaga", a}, {"ntagb", b}, {"ntagc", c}, {"iftagn", column}, {"iftagc", value},
               {"begini", "0"}, {"limiti", limit}});
}

std::string Update(std::string_view table, std::string_view setName, std::string_view setValue,
                   std::string_view ifName, std::string_view ifValue) {
  return Body("UPDATE", table,
              {{"setname", setName}, {"setvalue", setValue}, {"ifname", ifName}, {"ifvalue", ifValue}});
}

}  // namespace

std::string SelectUserContent(std::string_view userName) {
  return Select(kUserTable, "content", "", "", "username", userName, "20");
}
std::string CountUsers() { return Body("NUMBER", kUserTable, {}); }
std::string BrowseUsers(int firstRow) {
  std::string begin = std::to_string(firstRow);
  return Body("BROWSE", kUserTable,
              {{"ntaga", "username"}, {"ntagb", "content"}, {"ntagc", "writetime"}, {"begini", begin},
               {"limiti", "30"}});
}
std::string UpdateUserContent(std::string_view content, std::string_view userName) {
  return Update(kUserTable, "content", content, "username", userName);
}
std::string RenameUser(std::string_view newName, std::string_view oldName) {
  return Update(kUserTable, "username", newName, "username", oldName);
}
std::string SelectUserRow(std::string_view userName) {
  return Select(kUserTable, "username", "content", "writetime", "username", userName, "1");
}

std::string SelectFileStamp() { return Select(kVersTable, "content", "", "", "type", "File", "20"); }
std::string SelectUserStamp() { return Select(kVersTable, "content", "", "", "type", "User", "20"); }
std::string UpdateUserStamp(std::string_view stamp) {
  return Update(kVersTable, "content", stamp, "type", "User");
}

std::string SelectFileHeads() {
  return Select(kFileTable, "fname", "content", "", "fname", "*-0000", "5000");
}
std::string SelectFilePiece(std::string_view fileName, int pieceNumber) {
  char number[16];
  std::snprintf(number, sizeof number, "-%04d", pieceNumber);
  std::string name = std::string(fileName) + number;
  return Select(kFileTable, "content", "", "", "fname", name, "1");
}

std::string InsertLogin(std::string_view vekid, std::string_view clientTime) {
  return Body("INSERT", kLoginTable, {{"taga", "vekid"}, {"vala", vekid}, {"tagb", "clienttime"}, {"valb", clientTime}});
}

std::string SelectNotice(std::string_view vekid) {
  return Select(kWarnTable, "content", "", "", "vekid", vekid, "10");
}
std::string UpdateNotice(std::string_view notice, std::string_view vekid) {
  return Update(kWarnTable, "content", notice, "vekid", vekid);
}

std::string SelectWaitingMessage(std::string_view vekid) {
  return Select(kNewsTable, "id", "", "", "vekid", vekid, "1");
}
std::string SelectReceivedMessageIds(std::string_view vekid) {
  return Select(kNewsTable, "id", "", "", "vekid", vekid, "200");
}
std::string SelectReceivedMessage(std::string_view id) {
  return Select(kNewsTable, "vekids", "content", "writetime", "id", id, "200");
}
std::string SelectSentMessageIds(std::string_view vekid) {
  return Select(kNewsTable, "id", "", "", "vekids", vekid, "200");
}
std::string SelectSentMessage(std::string_view id) {
  return Select(kNewsTable, "vekid", "content", "writetime", "id", id, "200");
}
std::string DeleteMessage(std::string_view id) {
  return Body("DELETE", kNewsTable, {{"ifname", "id"}, {"ifvalue", id}});
}
std::string InsertMessage(std::string_view receiver, std::string_view sender, std::string_view text) {
  return Body("INSERT", kNewsTable,
              {{"taga", "vekid"}, {"vala", receiver}, {"tagb", "vekids"}, {"valb", sender},
               {"tagc", "content"}, {"valc", text}});
}

std::string InsertSavedRecord(std::string_view vekid, std::string_view content) {
  return Body("INSERT", kNiiIdTable, {{"taga", "vekid"}, {"vala", vekid}, {"tagb", "content"}, {"valb", content}});
}

std::string SelectSettings(std::string_view vekid) {
  return Select(kSystemTable, "content", "", "", "vekid", vekid, "20");
}
std::string UpdateSettings(std::string_view settingsText, std::string_view vekid) {
  return Update(kSystemTable, "content", settingsText, "vekid", vekid);
}
std::string InsertSettings(std::string_view vekid, std::string_view settingsText) {
  return Body("INSERT", kSystemTable, {{"taga", "vekid"}, {"vala", vekid}, {"tagb", "content"}, {"valb", settingsText}});
}

}  // namespace requests
