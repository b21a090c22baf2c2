#include "convert/engine/unicode_escapes.h"

namespace convert {
namespace {

// "U" and the code in four upper-case hexadecimal digits, made by hand: the
// table is made at every load of a plug-in.
std::string Key(unsigned code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {'U', kHex[code >> 12 & 0xF], kHex[code >> 8 & 0xF], kHex[code >> 4 & 0xF],
          kHex[code & 0xF]};
}

std::string Gbk(unsigned code) {
  return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::vector<UnicodeEscape> Build() {
  std::vector<UnicodeEscape> rows = {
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
  rows.reserve(127);
  // Greek capitals and small letters (no U+03A2, no final sigma U+03C2).
  for (unsigned u = 0x391, g = 0xA6A1; u <= 0x3A9; ++u) {
    if (u != 0x3A2) rows.push_back({Key(u), Gbk(g++)});
  }
  for (unsigned u = 0x3B1, g = 0xA6C1; u <= 0x3C9; ++u) {
    if (u != 0x3C2) rows.push_back({Key(u), Gbk(g++)});
  }
  // Cyrillic capitals in GBK order: А-Е, Ё, Ж-Я.
  for (unsigned u = 0x410, g = 0xA7A1; u <= 0x415; ++u) rows.push_back({Key(u), Gbk(g++)});
  rows.push_back({Key(0x401), Gbk(0xA7A7)});
  for (unsigned u = 0x416, g = 0xA7A8; u <= 0x42F; ++u) rows.push_back({Key(u), Gbk(g++)});
  return rows;
}

}  // namespace

const std::vector<UnicodeEscape>& StandardUnicodeEscapes() {
  static const std::vector<UnicodeEscape> rows = Build();
  return rows;
}

}  // namespace convert
