// The local message files: News/News*.txt (one received message, its read
// state in the name) and Send/Send*.txt (one sent message still waiting on
// the server), the server's message rows, and the texts the lists show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace news {

inline constexpr size_t kVekidLength = 7;
inline constexpr size_t kNewsNameLength = 50;
inline constexpr const char* kUnreadTime = "00000000000000";

// Seven letters or digits: the only account ids that enter a file name.
bool IsVekid(std::string_view text);
// A server row id that may enter a request: letters and digits, not empty.
bool IsServerId(std::string_view text);
bool IsTimeDigits(std::string_view text);   // 14 digits

// "News" + receiver + sender + send time + read time + ".txt".
std::string NewsFileName(std::string_view receiver, std::string_view sender, std::string_view sendTime,
                         std::string_view readTime);
bool IsNewsFileName(std::string_view name);
// The same name with another read time.
std::string WithReadTime(std::string_view newsName, std::string_view readTime);

// "Send" + own + receiver + send time + row id + ".txt".
std::string SendFileName(std::string_view own, std::string_view receiver, std::string_view sendTime,
                         std::string_view id);
bool IsSendFileName(std::string_view name);
// The row id of a Send file name (from character 32 to ".txt").
std::string SendFileId(std::string_view sendName);

// Parts of a name both kinds share.
inline std::string NameOwner(std::string_view name) { return std::string(name.substr(4, 7)); }
inline std::string NameParty(std::string_view name) { return std::string(name.substr(11, 7)); }
inline std::string NameSendTime(std::string_view name) { return std::string(name.substr(18, 14)); }
inline std::string NameReadTime(std::string_view name) { return std::string(name.substr(32, 14)); }

// One message row of the server: party〓content〓writetime, read from both
// ends, so a content holding "〓" arrives whole. nullopt with fewer than two
// separators.
struct MessageRow {
  std::string party;       // the sender (received) or the receiver (sent)
  std::string content;
  std::string sendTime;    // the writetime without "-", blanks and ":"
};
std::optional<MessageRow> ParseMessageRow(std::string_view row);

// The file's bytes: every RS of the content turned into CR LF.
std::string FileTextOf(std::string_view content);
// The list's preview of a first line: whole characters up to and including
// the one that reaches byte 65, and "..." only when something was left out.
std::string Preview(std::string_view firstLine);
// "YYYY/MM/DD HH:MM:SS" and "YYYY-MM-DD HH:MM:SS" from 14 digits.
std::string SendTimeText(std::string_view digits);
std::string ReadTimeText(std::string_view digits);
// The read-time cell: empty while unread.
std::string ReadTimeCell(std::string_view digits);

// The first line of a file's bytes (LF or CR LF), and the shown text's lines.
std::string FirstLine(std::string_view bytes);
// "接收人：" + receiver + blank line, every non-empty line with CR LF, then
// "\r\n发送人：" + sender.
std::string ShownText(std::string_view receiver, std::string_view bytes, std::string_view sender);

}  // namespace news
