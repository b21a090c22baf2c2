// The one rule of every character walk over the program's GBK text, and the
// separator bytes of its texts. Header-only, so every layer walks by the same
// rule: the core (through common/pieces.h), both UI backends, the file
// names and the conversion at the display boundary.
#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// A lead byte (0x81-0xFE) followed by a trail byte (0x40-0xFE but 0x7F) is a
// character of two bytes; every other byte is a character of one. So a lone
// lead byte in front of TAB, LF or any byte below 0x40 never swallows it, and
// a byte below 0x40 always begins a character.
constexpr bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
constexpr bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Length in bytes (1 or 2) of the character that starts at text[i].
constexpr size_t CharLength(std::string_view text, size_t i) {
  return i + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[i])) &&
                 IsTrailByte(static_cast<unsigned char>(text[i + 1]))
             ? 2
             : 1;
}

// How many characters begin in the first bytes of text (a character that
// bytes cuts in two counts).
constexpr size_t CharactersIn(std::string_view text, size_t bytes) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size() && i < bytes; ++chars) i += CharLength(text, i);
  return chars;
}

// The longest start of text that fits limit bytes without cutting a
// character in two.
constexpr std::string_view FitBytes(std::string_view text, size_t limit) {
  size_t keep = 0;
  while (keep < text.size() && keep + CharLength(text, keep) <= limit) keep += CharLength(text, keep);
  return text.substr(0, keep);
}

// Separator bytes of the system's texts: record texts, converter answers,
// exchange files. None is a trail byte, so a plain byte search finds each
// only where a character begins.
inline constexpr char kESC = 0x1B;
inline constexpr char kFS = 0x1C;
inline constexpr char kGS = 0x1D;
inline constexpr char kRS = 0x1E;
inline constexpr char kUS = 0x1F;

}  // namespace text
