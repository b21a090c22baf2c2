#include "common/installed_stamps.h"

#include <vector>

#include "platform/fs/fs.h"

namespace common {

namespace {

std::string RecordFile(const std::string& appDir) { return fs::Join(appDir, "Vers/Installed-File.txt"); }

// The record's lines cut at their TAB: path and stamp.
std::vector<std::pair<std::string, std::string>> ReadRecord(const std::string& appDir) {
  std::vector<std::pair<std::string, std::string>> entries;
  auto lines = fs::ReadLines(RecordFile(appDir));
  if (!lines) return entries;
  for (const std::string& line : *lines) {
    size_t tab = line.rfind('\t');   // a GBK trail byte is never a TAB
    if (tab != std::string::npos) entries.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return entries;
}

}  // namespace

std::string InstalledStamp(const std::string& appDir, const std::string& relative) {
  std::string stamp;
  for (const auto& [path, recorded] : ReadRecord(appDir))
    if (path == relative) stamp = recorded;
  return stamp;
}

bool RecordInstalledStamp(const std::string& appDir, const std::string& relative, const std::string& stamp) {
  std::string text;
  for (const auto& [path, recorded] : ReadRecord(appDir))
    if (path != relative) text += path + "\t" + recorded + "\n";
  text += relative + "\t" + stamp + "\n";
  return fs::WriteFileAtomic(RecordFile(appDir), text);
}

}  // namespace common
