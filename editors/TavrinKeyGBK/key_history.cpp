/*
 * Reads, builds and replaces the stored list of search terms; BuildKeyHistory touches no file, so
 * its text must be handed to WriteKeyHistory.
 */
#include "key_history.h"

#include "platform/fs/fs.h"

namespace keygbk {

std::string KeyHistoryPath(const std::string& appDir) { return fs::Join(appDir, "Storage/Key-History.txt"); }

std::optional<std::vector<std::string>> ReadKeyHistory(const std::string& appDir) {
  return fs::ReadLines(KeyHistoryPath(appDir));
}

std::string BuildKeyHistory(const std::string& term, const std::vector<std::string>& old, int historySize) {
  std::string text = term + "\n";
  // A size of 3 keeps two old lines; 1 or less keeps none, yet the new term stays.
  for (size_t i = 0; i < old.size() && static_cast<long long>(i) < static_cast<long long>(historySize) - 1; ++i) {
    text += old[i];
    text += '\n';
  }
  return text;
}

bool WriteKeyHistory(const std::string& appDir, const std::string& text) {
  return fs::WriteFileAtomicOrInPlace(KeyHistoryPath(appDir), text);
}

}  // namespace keygbk
