#include "common/layout_files.h"

#include "platform/fs/fs.h"

namespace common {

int AtoiColumns(const std::string& line, size_t from, size_t to) {
  // Short lines are normal, and substr would throw for a start past the end.
  if (from >= line.size()) return 0;
  // Both ends are inclusive, hence the + 1; an end past the line is clipped by substr.
  std::string field = line.substr(from, to - from + 1);
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  // Takes one sign at most, so "--5" reads as 0.
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  long value = 0;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9') {
    value = value * 10 + (field[i++] - '0');
    if (value > 1000000000) break;
  }
  return static_cast<int>(negative ? -value : value);
}

int ReadLevel(const std::string& text) { return AtoiColumns(text, 0, text.size()); }

int FontHeightForLevel(int level) {
  switch (level) {
    case 3: return 18;
    case 2: return 16;
    case 1: return 14;
    default: return 12;
  }
}

namespace {
// The rows (lines beginning with two blanks) of one section at one level.
std::optional<std::vector<std::string>> SectionRows(const std::string& path, const std::string& section,
                                                    int level) {
  auto lines = fs::ReadLines(path);
  if (!lines) return std::nullopt;
  std::vector<std::string> rows;
  bool inSection = false;
  for (const auto& line : *lines) {
    if (line.empty()) continue;
    if (!inSection) {
      // The heading must equal the whole line, trailing blanks included.
      inSection = line == section;
      continue;
    }
    // Ends at the next heading. A window row also contains dashes, but begins with blanks and so
    // does not end the section.
    if (line.compare(0, 2, "--") == 0) break;
    if (line.compare(0, 2, "  ") != 0) continue;
    // The level is the single digit in column 2; a blank there reads as level 0.
    if (AtoiColumns(line, 2, 2) != level) continue;
    rows.push_back(line);
  }
  return rows;
}
}  // namespace

std::optional<std::vector<ScreenRow>> ReadScreenRows(const std::string& path, const std::string& section,
                                                     int level) {
  auto lines = SectionRows(path, section, level);
  if (!lines) return std::nullopt;
  std::vector<ScreenRow> rows;
  for (const auto& line : *lines) {
    ScreenRow r;
    // The length is tested first because compare throws when column 4 lies past the end.
    r.window = line.size() >= 8 && line.compare(4, 4, "----") == 0;
    r.id = r.window ? 0 : AtoiColumns(line, 4, 7);
    // In "  1 1001 0010 0020 +005 0300" the id is 1001, top 10, height 20, left 5 with
    // leftIsOffset set, and width 300.
    r.top = AtoiColumns(line, 9, 12);
    r.height = AtoiColumns(line, 14, 17);
    // "+005" and "0005" both read as 5, so the flag keeps the difference; the offset is not added
    // to anything here.
    r.leftIsOffset = line.size() > 19 && line[19] == '+';
    r.left = r.leftIsOffset ? AtoiColumns(line, 20, 22) : AtoiColumns(line, 19, 22);
    r.width = AtoiColumns(line, 24, 27);
    if (line.size() > 29) r.name = line.substr(29, 10);
    rows.push_back(r);
  }
  return rows;
}

std::optional<std::vector<ListRowEntry>> ReadListRows(const std::string& path, const std::string& section,
                                                      int level) {
  auto lines = SectionRows(path, section, level);
  if (!lines) return std::nullopt;
  std::vector<ListRowEntry> rows;
  for (const auto& line : *lines) {
    ListRowEntry e;
    // One digit only, so column numbers run from 0 to 9.
    e.column = AtoiColumns(line, 4, 4);
    e.width = AtoiColumns(line, 6, 9);
    e.name = line.size() > 11 ? line.substr(11) : std::string();
    rows.push_back(e);
  }
  return rows;
}

std::optional<int> ReadLineBytes(const std::string& path, int level) {
  auto lines = fs::ReadLines(path);
  if (!lines) return std::nullopt;
  for (const auto& line : *lines) {
    if (line.empty()) continue;
    if (AtoiColumns(line, 0, 0) != level) continue;
    // A row must hold a field's first subfield and stay a usable row; a
    // value outside that counts as no value.
    const int bytes = AtoiColumns(line, 2, line.size());
    if (bytes >= kMinLineBytes && bytes <= kMaxLineBytes) return bytes;
    break;
  }
  return kDefaultLineBytes;
}

}  // namespace common
