// GBK <-> UTF-8 for the display boundary, for file names handed to the
// system (platform/fs/disk_names.h) and for readable test output. The
// program keeps GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace text {

// GBK to UTF-8; a byte sequence with no UTF-8 form becomes one U+FFFD each,
// the rest of the text is kept.
std::string GbkToUtf8(std::string_view gbk);
// UTF-8 to GBK; nullopt when a character has no GBK form (the caller refuses
// the input with a message instead of changing it).
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
// UTF-8 to GBK with '?' for each character that has no GBK form.
std::string Utf8ToGbkLossy(std::string_view utf8);

// The text with its control bytes named, so that a reader sees them: <RS>,
// <FS>, <GS>, <US>, <ESC>, and <NN> in hexadecimal for the others; LF, CR and
// TAB are named too unless keepLineEnds (then they stay as they are).
std::string NameControlBytes(std::string_view text, bool keepLineEnds);

}  // namespace text
