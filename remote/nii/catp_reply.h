// Reading a CATP reply: its lines, its labels and its status.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nii {

// The reply cut at LF; a CR right before an LF belongs to the line end, so
// servers that end lines in CR LF read the same as those that use LF. Text
// after the last LF is no line.
std::vector<std::string> ReplyLines(std::string_view reply);

// A label ("Result-count:") counts only right after an LF; its value is the
// rest of that line (without a CR before the LF). Found only when the line
// has its LF.
bool GetLabelValue(std::string_view reply, std::string_view label, std::string* value);

// A count as the reply gives it: leading blanks, digits; nullopt when it is
// no number, negative or beyond any count a server sends.
std::optional<int> ReadCount(std::string_view value);
inline constexpr int kMaxCount = 1000000;

// The status of a reply: the part before its first record ("_DBNAME_=" at a
// line start), where the CATP status line and the server's notes stand.
std::string_view StatusPart(std::string_view reply);

struct CatpStatus {
  bool goOn = false;
  std::string answer;   // the call's answer when it stops
};
// The rules in order; the first that fits decides. Only the status part is
// looked at, so record data never passes for a status.
CatpStatus CheckCatpStatus(std::string_view reply);

}  // namespace nii
