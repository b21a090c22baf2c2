#include "platform/fs/disk_names.h"

#include <algorithm>

#include "platform/text/gbk.h"

namespace fs {

namespace {
// Plain ASCII reads the same in both encodings: the usual path needs no
// conversion at all.
bool Ascii(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

std::string ToDisk(std::string_view name) {
  if (Ascii(name)) return std::string(name);
  return text::GbkToUtf8(name);
}

std::optional<std::string> FromDisk(std::string_view diskName) {
  if (Ascii(diskName)) return std::string(diskName);
  return text::Utf8ToGbk(diskName);
}

std::string FromDiskMarked(std::string_view diskName) {
  if (Ascii(diskName)) return std::string(diskName);
  return text::Utf8ToGbkLossy(diskName);
}

}  // namespace fs
