/*
 * Frames plug-in answers behind a done or fail mark and takes them apart again. Both ways of
 * reading go through Read, which sorts the answer by its mark and cleans the content lines; they
 * differ in whether the kept lines are joined by LF or handed out as rows.
 */
#include "common/plugin_result.h"

#include "common/pieces.h"

namespace common {

std::string DoneAnswer(std::string_view content) {
  std::string out(kDoneMark);
  out.append(content);
  return out;
}

std::string FailAnswer(std::string_view message) {
  std::string out(kFailMark);
  out.append(message);
  return out;
}

namespace {
// Reads the answer; on success fills lines with the kept content lines.
bool Read(std::string_view result, std::vector<std::string>& lines, std::string& message) {
  lines.clear();
  if (result.substr(0, kFailMark.size()) == kFailMark) {
    message = std::string(result.substr(kFailMark.size()));
    return false;
  }
  // substr stops at the end of a short answer, so an empty or cut-off one matches neither mark and
  // fails with itself as the message.
  if (result.substr(0, kDoneMark.size()) != kDoneMark) {
    message = std::string(result);
    return false;
  }
  for (auto& line : SplitPieces(result.substr(kDoneMark.size()), "\n")) {
    std::string kept = TrimRight(line);
    if (!kept.empty()) lines.push_back(std::move(kept));
  }
  return true;
}
}  // namespace

PluginResult ParsePluginResult(std::string_view result) {
  PluginResult r;
  std::vector<std::string> lines;
  r.ok = Read(result, lines, r.text);
  if (r.ok) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i) r.text.push_back('\n');
      r.text.append(lines[i]);
    }
  }
  return r;
}

bool ParsePluginResultRows(std::string_view result, std::vector<std::string>& rows) {
  std::string message;
  bool ok = Read(result, rows, message);
  // Read has already emptied rows, and a failure leaves exactly one row even when the message is
  // empty.
  if (!ok) rows = {message};
  return ok;
}

int ParsePluginResult(std::string_view result, std::string& text) {
  auto r = ParsePluginResult(result);
  text = std::move(r.text);
  return r.ok ? 1 : 0;
}

}  // namespace common
