#include "remote/nii/nii_files.h"

#include "common/two_letter.h"
#include "platform/clock/clock.h"
#include "platform/fs/fs.h"

namespace nii {

std::string TodayStamp() { return wallclock::LocalTime("%Y%m%d"); }

std::optional<std::string> LoadNiiHandle(const std::string& appDir, std::string_view today) {
  auto lines = fs::ReadLines(fs::Join(appDir, "Storage/Nii-Login.txt"));
  if (!lines) return std::nullopt;
  if (lines->empty()) return std::string();
  const std::string& line = lines->front();
  if (line.size() < 8 || std::string_view(line).substr(0, 8) != today) return std::string();
  return line.substr(8);
}

bool WriteOwnerOnlyFile(const std::string& path, const std::string& bytes) {
  // An empty owner-only file first: the atomic write keeps the mode of the
  // file it replaces, so the content never rests in a readable file.
  if (!fs::Exists(path) && !fs::WriteFile(path, "")) return false;
  if (!fs::SetOwnerOnly(path)) return false;
  return fs::WriteFileAtomic(path, bytes);
}

bool WriteNiiLogin(const std::string& appDir, std::string_view today, std::string_view handle) {
  std::string line(today);
  line.append(handle).append("\n");
  return WriteOwnerOnlyFile(fs::Join(appDir, "Storage/Nii-Login.txt"), line);
}

bool WriteNiiText(const std::string& appDir, std::string_view detailText) {
  return WriteOwnerOnlyFile(fs::Join(appDir, "Storage/Nii-Text.txt"),
                            common::EncodeTwoLetter(detailText) + "\n");
}

}  // namespace nii
