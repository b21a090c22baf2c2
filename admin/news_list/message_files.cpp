/*
 * Puts together and takes apart the names of message files, splits server rows and prepares the
 * texts for display, without touching the disk or keeping any state. Both kinds of name use fixed
 * positions: a four-letter head, two ids of seven characters at 4 and 11, the send time at 18 and
 * a tail from 32 to ".txt". The checks IsNewsFileName and IsSendFileName belong before the
 * functions that cut parts out of a name, because those count positions without testing them.
 */
#include "admin/news_list/message_files.h"

#include "common/file_stamps.h"
#include "common/pieces.h"

namespace news {
namespace {

// The last place where separator starts at a character boundary.
size_t FindLastAtBoundary(std::string_view text, std::string_view separator) {
  // Each search starts behind the previous hit, so hits do not overlap; without a hit the result
  // stays npos.
  size_t last = std::string_view::npos;
  for (size_t at = common::FindAtBoundary(text, separator); at != std::string_view::npos;
       at = common::FindAtBoundary(text, separator, at + separator.size()))
    last = at;
  return last;
}

// "20240305140709" with '/' gives "2024/03/05 14:07:09". The text must have its 14 digits: with
// fewer than 12, the substr for the seconds throws.
std::string TimeText(std::string_view d, char dateSep) {
  std::string out;
  out.append(d.substr(0, 4)).push_back(dateSep);
  out.append(d.substr(4, 2)).push_back(dateSep);
  out.append(d.substr(6, 2)).push_back(' ');
  out.append(d.substr(8, 2)).push_back(':');
  out.append(d.substr(10, 2)).push_back(':');
  out.append(d.substr(12, 2));
  return out;
}

bool HasNameFrame(std::string_view name, std::string_view head) {
  // 36 is 4 + 7 + 7 + 14 + 4, the name without its tail, so at least one character must stand at
  // position 32. The length is tested first because the substr calls after it depend on it.
  return name.size() > 36 && name.substr(0, 4) == head && name.substr(name.size() - 4) == ".txt" &&
         IsVekid(name.substr(4, 7)) && IsVekid(name.substr(11, 7)) && IsTimeDigits(name.substr(18, 14));
}

}  // namespace

bool IsVekid(std::string_view text) { return text.size() == kVekidLength && common::AllLettersOrDigits(text); }

bool IsServerId(std::string_view text) { return !text.empty() && common::AllLettersOrDigits(text); }

// Only digits are asked for, not a real date, so the 14 zeros of an unread message pass as well.
bool IsTimeDigits(std::string_view text) {
  if (text.size() != 14) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The parts are joined unchecked; with ids of 7 and times of 14 characters the length is 4 + 7 + 7
// + 14 + 14 + 4 = 50, which IsNewsFileName demands.
std::string NewsFileName(std::string_view receiver, std::string_view sender, std::string_view sendTime,
                         std::string_view readTime) {
  std::string name = "News";
  name.append(receiver).append(sender).append(sendTime).append(readTime).append(".txt");
  return name;
}

bool IsNewsFileName(std::string_view name) {
  return name.size() == kNewsNameLength && HasNameFrame(name, "News") && IsTimeDigits(name.substr(32, 14));
}

std::string WithReadTime(std::string_view newsName, std::string_view readTime) {
  std::string name(newsName.substr(0, 32));
  name.append(readTime).append(".txt");
  return name;
}

std::string SendFileName(std::string_view own, std::string_view receiver, std::string_view sendTime,
                         std::string_view id) {
  std::string name = "Send";
  name.append(own).append(receiver).append(sendTime).append(id).append(".txt");
  return name;
}

bool IsSendFileName(std::string_view name) {
  // The id has no fixed length: in a name of 41 characters it is the 5 from position 32.
  // HasNameFrame must come first, as it keeps the subtraction from going below zero.
  return HasNameFrame(name, "Send") && IsServerId(name.substr(32, name.size() - 36));
}

std::string SendFileId(std::string_view sendName) {
  // Too short for an id; without this the unsigned subtraction would wrap round.
  if (sendName.size() <= 36) return std::string();
  return std::string(sendName.substr(32, sendName.size() - 36));
}

std::optional<MessageRow> ParseMessageRow(std::string_view row) {
  const std::string_view sep = common::kColumnSep;
  size_t first = common::FindAtBoundary(row, sep);
  size_t last = FindLastAtBoundary(row, sep);
  // One separator alone is found by both searches, so equal positions mean that a part is missing.
  if (first == std::string_view::npos || last == first) return std::nullopt;
  MessageRow out;
  out.party = std::string(row.substr(0, first));
  // Everything between the outer separators: "A〓x〓y〓T" gives the party "A" and the content "x〓y".
  // Two adjacent separators give an empty content.
  out.content = std::string(row.substr(first + sep.size(), last - first - sep.size()));
  out.sendTime = common::WritetimeToStamp(std::string(row.substr(last + sep.size())));
  return out;
}

std::string FileTextOf(std::string_view content) {
  std::string out;
  out.reserve(content.size() + 16);
  for (char c : content) {
    if (c == common::kRS) out.append("\r\n");
    else out.push_back(c);
  }
  return out;
}

std::string Preview(std::string_view firstLine) {
  // Counted in bytes from 0, so 66 one-byte characters fit. A text of 66 is shown whole, one of 67
  // as its first 66 and "...". A longer character that starts at byte 65 is still taken whole.
  constexpr size_t kLastCounted = 65;
  size_t at = 0;
  while (at < firstLine.size() && at <= kLastCounted) at += common::CharLength(firstLine, at);
  at = std::min(at, firstLine.size());
  std::string out(firstLine.substr(0, at));
  if (at < firstLine.size()) out += "...";
  return out;
}

std::string SendTimeText(std::string_view digits) { return TimeText(digits, '/'); }
std::string ReadTimeText(std::string_view digits) { return TimeText(digits, '-'); }
std::string ReadTimeCell(std::string_view digits) {
  return digits == kUnreadTime ? std::string() : ReadTimeText(digits);
}

std::string FirstLine(std::string_view bytes) {
  std::string_view line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

std::string ShownText(std::string_view receiver, std::string_view bytes, std::string_view sender) {
  std::string out = "接收人：";
  out.append(receiver).append("\r\n\r\n");
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    // A last line without a line break ends with the text; start then passes the size and the loop
    // stops.
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) out.append(line).append("\r\n");
    start = end + 1;
  }
  out.append("\r\n发送人：").append(sender);
  return out;
}

}  // namespace news
