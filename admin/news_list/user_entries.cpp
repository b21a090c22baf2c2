/*
 * Reduces each local user file to one row and turns that row into an address entry. Files failing
 * at a step are dropped without a report, so the result may be empty. ReadUserEntries does not
 * filter by user type; VisibleTo is the separate test for that.
 */
#include "admin/news_list/user_entries.h"

#include <algorithm>

#include "admin/news_list/message_files.h"
#include "common/pieces.h"
#include "common/two_letter.h"
#include "common/user_rows.h"
#include "platform/fs/fs.h"

namespace news {
namespace {

std::optional<std::string> LastNonEmptyRow(const std::string& path) {
  auto lines = fs::ReadLines(path);
  if (!lines) return std::nullopt;
  // Walks back from the end, so trailing blank lines do not hide the last row.
  for (auto it = lines->rbegin(); it != lines->rend(); ++it)
    if (!common::TrimRight(*it).empty()) return common::DecodeTwoLetter(common::TrimRight(*it));
  return std::nullopt;
}

}  // namespace

std::vector<UserEntry> ReadUserEntries(const std::string& appDir, RowLine line) {
  std::string folder = fs::Join(appDir, "User");
  std::vector<fs::Entry> files = fs::List(folder, "User*.txt");
  // Names compare as text: User10.txt comes before User2.txt.
  std::sort(files.begin(), files.end(), [](const fs::Entry& a, const fs::Entry& b) { return a.name < b.name; });
  std::vector<UserEntry> entries;
  for (const fs::Entry& file : files) {
    if (file.directory) continue;
    std::string path = fs::Join(folder, file.name);
    std::optional<std::string> row = line == RowLine::First ? common::ReadUserFile(appDir, path, false)
                                                            : LastNonEmptyRow(path);
    if (!row) continue;
    std::vector<std::string> f = common::SplitPieces(*row, common::kColumnSep);
    // Pads a short row with empty fields, so the indexed reads below stay in range.
    f.resize(common::kRowFieldCount);
    if (!IsVekid(f[common::kRowVekid])) continue;
    UserEntry e{f[common::kRowVekid], f[common::kRowDisplayName], f[common::kRowUnitFullName],
                f[common::kRowAddress], f[common::kRowTelephone], f[common::kRowEmail],
                common::FlagAt(f[common::kRowUserFlags], common::kFlagUserType)};
    entries.push_back(std::move(e));
  }
  return entries;
}

bool VisibleTo(char ownType, char entryType) { return ownType == 'S' || entryType == 'S' || entryType == ownType; }

}  // namespace news
