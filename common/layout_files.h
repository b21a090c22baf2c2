// Readers of the layout files Control/Screen.CFG, Control/ListRow.CFG and
// Control/LineByte.CFG: fixed columns per row, one set of rows per screen-size
// level, sections headed "--<program>".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace common {

// A number as atoi reads it from columns [from, to] of line (blanks first are
// allowed; a missing or non-numeric field reads 0).
int AtoiColumns(const std::string& line, size_t from, size_t to);
// The screen-size level of a text as atoi reads it ("" and "x" are 0).
int ReadLevel(const std::string& text);

struct ScreenRow {
  bool window = false;     // "----": the dialog itself
  int id = 0;              // control id otherwise
  int top = 0, height = 0, left = 0, width = 0;
  bool leftIsOffset = false;   // "+" in column 19: left = offset from the previous row's right edge
  std::string name;        // columns 29-38 ("IDC_TAG686"), main program only
};

struct ListRowEntry {
  int column = 0;
  int width = 0;
  std::string name;        // from column 11 to the end of the line
};

// Rows of the section "--<program>" for the level, in file order; nullopt when
// the file cannot be read.
std::optional<std::vector<ScreenRow>> ReadScreenRows(const std::string& path, const std::string& section,
                                                     int level);
std::optional<std::vector<ListRowEntry>> ReadListRows(const std::string& path, const std::string& section,
                                                      int level);
// The bytes of field content per record-list row for the level: 70 without a
// line for it or with a value below 24 or above 9999; nullopt when the file
// cannot be read.
inline constexpr int kDefaultLineBytes = 70;
inline constexpr int kMinLineBytes = 24;
inline constexpr int kMaxLineBytes = 9999;
std::optional<int> ReadLineBytes(const std::string& path, int level);

// The font height of a screen-size level: 18, 16, 14, else 12.
int FontHeightForLevel(int level);

}  // namespace common
