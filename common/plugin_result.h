// The answer of every plug-in: "$QRN$C=" + content (done) or "$QRN$W=" +
// message (failed); anything else is a failure whose message is the whole
// answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::string_view kDoneMark = "$QRN$C=";
inline constexpr std::string_view kFailMark = "$QRN$W=";

std::string DoneAnswer(std::string_view content);   // "$QRN$C=" + content
std::string FailAnswer(std::string_view message);   // "$QRN$W=" + message

// ok is true only for "$QRN$C="; text is the content with its lines trimmed
// at the right, empty lines dropped and the rest joined by LF, or the message.
struct PluginResult {
  bool ok = false;
  std::string text;
};
PluginResult ParsePluginResult(std::string_view result);
// The same reading into rows: one per kept line on success, one holding the
// message on failure.
bool ParsePluginResultRows(std::string_view result, std::vector<std::string>& rows);

// For callers that fill a member: 1 or 0 with the text.
int ParsePluginResult(std::string_view result, std::string& text);

}  // namespace common
