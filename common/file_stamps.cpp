/*
 * Turns last-write times into 14-digit stamps and back, and keeps one such stamp per type in a
 * text file. Stamps are compared as plain text and only for equality, so both sides must have the
 * same 14-digit form; WritetimeToStamp brings a server time into it.
 */
#include "common/file_stamps.h"

#include <algorithm>
#include <cstdio>

#include "platform/fs/fs.h"

namespace common {

namespace {
std::string Format(const std::tm& t) {
  char buf[32];
  // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 07:08:09 gives 20240305070809.
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::string VersionFile(const std::string& appDir, const std::string& type) {
  return fs::Join(appDir, "Vers/Update-" + type + ".txt");
}
}  // namespace

std::string GetFileStamp(const std::string& path) {
  auto t = fs::ModificationTime(path);
  return t ? Format(*t) : kMissingFileStamp;
}

bool SetFileStamp(const std::string& path, const std::string& stamp) {
  // Must come before the parsing below, because std::stoi throws on text without digits.
  if (stamp.size() != 14 || !std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  auto num = [&](size_t at, size_t len) { return std::stoi(stamp.substr(at, len)); };
  std::tm t{};
  t.tm_year = num(0, 4) - 1900;
  t.tm_mon = num(4, 2) - 1;
  t.tm_mday = num(6, 2);
  t.tm_hour = num(8, 2);
  t.tm_min = num(10, 2);
  t.tm_sec = num(12, 2);
  return fs::SetModificationTime(path, t);
}

std::string WritetimeToStamp(const std::string& writetime) {
  std::string out;
  for (char c : writetime)
    if (c != '-' && c != ' ' && c != ':') out.push_back(c);
  return out;
}

bool VersionStampDiffers(const std::string& appDir, const std::string& stamp, const std::string& type) {
  auto lines = fs::ReadLines(VersionFile(appDir, type));
  // A missing and an empty file both read as "", so an empty stamp counts as equal to either.
  std::string first = lines && !lines->empty() ? lines->front() : std::string();
  return first != stamp;
}

void WriteVersionStamp(const std::string& appDir, const std::string& stamp, const std::string& type) {
  fs::WriteFileAtomic(VersionFile(appDir, type), stamp + "\n");
}

void ListUserFiles(const std::string& appDir, std::vector<std::string>& names,
                   std::vector<std::string>& times) {
  std::string dir = fs::Join(appDir, "User");
  auto entries = fs::List(dir, "User*.txt");
  // Sorts bytewise, so User10.txt comes before User2.txt.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const auto& e : entries) {
    if (e.directory) continue;
    // Both vectors grow in step, so equal indexes describe the same file.
    names.push_back(e.name);
    times.push_back(GetFileStamp(fs::Join(dir, e.name)));
  }
}

}  // namespace common
