// Storage/Key-History.txt: the first terms searched, one a line, newest
// first, at most the history size (EditKeyNo) lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace keygbk {

std::string KeyHistoryPath(const std::string& appDir);
// Every line in file order, empty ones too (LF or CR LF ends a line);
// nullopt when the file cannot be read.
std::optional<std::vector<std::string>> ReadKeyHistory(const std::string& appDir);
// The new term, then the first historySize - 1 old lines, each + LF.
std::string BuildKeyHistory(const std::string& term, const std::vector<std::string>& old, int historySize);
// Replaces the file through a temporary file and a rename, so a failed
// write leaves the old history whole.
bool WriteKeyHistory(const std::string& appDir, const std::string& text);

}  // namespace keygbk
