#include "convert/engine/unicode_escapes.h"

#include <array>
#include <cstddef>

namespace convert {
namespace {

constexpr size_t kRowCount = 127;

// The rows' bytes: each key is "U" and four hexadecimal digits, each
// character two GBK bytes.
struct EscapeBytes {
  char keys[kRowCount][5] = {};
  char gbk[kRowCount][2] = {};
  size_t count = 0;

  constexpr void Add(std::string_view key, std::string_view character) {
    for (size_t i = 0; i < 5; ++i) keys[count][i] = key[i];
    gbk[count][0] = character[0];
    gbk[count][1] = character[1];
    ++count;
  }
  constexpr void Add(unsigned code, unsigned character) {
    constexpr char kHex[] = "0123456789ABCDEF";
    const char key[5] = {'U', kHex[code >> 12 & 0xF], kHex[code >> 8 & 0xF],
                         kHex[code >> 4 & 0xF], kHex[code & 0xF]};
    const char bytes[2] = {static_cast<char>(character >> 8), static_cast<char>(character & 0xFF)};
    Add(std::string_view(key, 5), std::string_view(bytes, 2));
  }
};

constexpr EscapeBytes Make() {
  EscapeBytes rows;
  constexpr std::string_view kNamed[][2] = {
      // Latin letters that GBK holds, each to itself.
      {"U00E0", "à"}, {"U00E1", "á"}, {"U00E8", "è"}, {"U00E9", "é"}, {"U00EA", "ê"},
      {"U00EC", "ì"}, {"U00ED", "í"}, {"U00F2", "ò"}, {"U00F3", "ó"}, {"U00F9", "ù"},
      {"U00FA", "ú"}, {"U00FC", "ü"}, {"U0101", "ā"}, {"U0113", "ē"}, {"U0144", "ń"},
      {"U0148", "ň"}, {"U014D", "ō"}, {"U016B", "ū"}, {"U01D6", "ǖ"}, {"U01D8", "ǘ"},
      {"U01DA", "ǚ"}, {"U01DC", "ǜ"}, {"U0251", "ɑ"}, {"U0261", "ɡ"},
      // Letters GBK lacks, to the nearest pinyin letter.
      {"U0115", "ě"}, {"U012A", "ī"}, {"U0103", "ǎ"}, {"U012D", "ǐ"}, {"U014F", "ǒ"},
      {"U016D", "ǔ"},
      // Signs. The comma gives the full-width comma, like its neighbours.
      {"U02B9", "ˊ"}, {"U30FB", "·"}, {"U301C", "～"}, {"U002B", "＋"}, {"U002D", "－"},
      {"U003A", "："}, {"U007E", "～"}, {"U00B7", "·"}, {"U00F7", "÷"}, {"U02C7", "ˇ"},
      {"U02C9", "ˉ"}, {"U02CA", "ˊ"}, {"U02CB", "ˋ"}, {"U02D9", "˙"}, {"U25EF", "○"},
      {"U002C", "，"},
  };
  for (const auto& [key, character] : kNamed) rows.Add(key, character);
  // Greek capitals and small letters (no U+03A2, no final sigma U+03C2).
  for (unsigned u = 0x391, g = 0xA6A1; u <= 0x3A9; ++u) {
    if (u != 0x3A2) rows.Add(u, g++);
  }
  for (unsigned u = 0x3B1, g = 0xA6C1; u <= 0x3C9; ++u) {
    if (u != 0x3C2) rows.Add(u, g++);
  }
  // Cyrillic capitals in GBK order: А-Е, Ё, Ж-Я.
  for (unsigned u = 0x410, g = 0xA7A1; u <= 0x415; ++u) rows.Add(u, g++);
  rows.Add(0x401, 0xA7A7);
  for (unsigned u = 0x416, g = 0xA7A8; u <= 0x42F; ++u) rows.Add(u, g++);
  return rows;
}

constexpr EscapeBytes kBytes = Make();
static_assert(kBytes.count == kRowCount);

constexpr std::array<UnicodeEscape, kRowCount> kRows = [] {
  std::array<UnicodeEscape, kRowCount> rows{};
  for (size_t i = 0; i < kRowCount; ++i)
    rows[i] = {std::string_view(kBytes.keys[i], 5), std::string_view(kBytes.gbk[i], 2)};
  return rows;
}();

}  // namespace

std::span<const UnicodeEscape> StandardUnicodeEscapes() { return kRows; }

}  // namespace convert
