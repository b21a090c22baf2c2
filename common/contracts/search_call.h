// The call of TavrinKeyGBK as host and plug-in both see it: the argument
// "<appDir>◎<screen-size level>◎<tooltip switch>" and the answer
// "$QRN$C=" + database RS record kind RS search expression, or
// "$QRN$C=放弃" when the user cancels.
#pragma once

#include <string>
#include <string_view>

namespace keygbk {

// The switch value that turns the tooltip relay on.
inline constexpr std::string_view kRelaySwitch = "Y";
// The content of the answer when the user cancels.
inline constexpr std::string_view kCancelled = "放弃";

// The argument is a contracts::FolderCall.
std::string ToArgument(const std::string& appDir, int sizeLevel, const std::string& tooltipSwitch = "0");

struct SearchRequest {
  std::string database;     // "BOOK", "JPMARC", ...
  std::string kind;         // "BOOK" or "SERIAL"
  std::string expression;   // TITLEKEY="..." AND AUTHKEY="..."
  bool operator==(const SearchRequest&) const = default;
};

// database RS kind RS expression
std::string ToAnswerContent(const SearchRequest& request);
// The three fields at RS; missing ones are empty.
SearchRequest FromAnswerContent(std::string_view content);

}  // namespace keygbk
