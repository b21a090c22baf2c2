/*
 * Maps tagged field texts to list rows and back. Writing splits the content with TakeRowChunk into
 * a field row and continuation rows; reading finds a field row and joins the rows below it. Both
 * directions rest on one rule: a row with an empty tag belongs to the field above it. Field
 * numbers count fields and not rows, so RowOfField has to translate them.
 */
#include "workstation/workspace/record_rows.h"

namespace workstation {

namespace {
constexpr size_t kTagBytes = 3;
constexpr size_t kIndicatorEnd = 5;

// "20010@aX" has "@" at byte 5 and splits into "200", "10" and "@aX"; "001ABC" has not and splits
// into "001" and "ABC".
bool HasIndicators(const std::string& text) { return text.size() > kIndicatorEnd && text[kIndicatorEnd] == '@'; }

std::string ContentOf(const std::string& text) {
  if (HasIndicators(text)) return text.substr(kIndicatorEnd);
  return text.size() > kTagBytes ? text.substr(kTagBytes) : std::string();
}

bool IsFieldRow(const ui::Control& list, int row) { return !list.CellText(row, kTagColumn).empty(); }

// The content of the field at row: its column 2 and its continuation rows.
std::string JoinedContent(const ui::Control& list, int row) {
  std::string content = list.CellText(row, kContentColumn);
  for (int r = row + 1; r < list.RowCount() && !IsFieldRow(list, r); ++r) content += list.CellText(r, kContentColumn);
  return content;
}
}  // namespace

std::optional<std::string> TakeRowChunk(const std::string& text, size_t start, int bytesPerRow) {
  if (start >= text.size()) return std::nullopt;
  std::string chunk;
  size_t count = 0;
  // A limit of at least 1 keeps every chunk non-empty, so the callers' offset moves on and their
  // loops end even when bytesPerRow is 0 or negative.
  size_t limit = bytesPerRow > 0 ? static_cast<size_t>(bytesPerRow) : 1;
  for (size_t i = start; i < text.size(); ++i) {
    chunk += text[i];
    ++count;
    // A two-byte character stays whole; a lead byte at the end stands alone.
    if (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size()) {
      chunk += text[++i];
      ++count;
    }
    if (count >= limit) return chunk;
  }
  return chunk;
}

void AppendFieldRows(ui::Control& list, const std::string& taggedText, int bytesPerRow) {
  // The text must not be empty: a row with an empty tag would be read as a continuation of the
  // field before it.
  int row = list.InsertRow(-1, taggedText.substr(0, kTagBytes));
  if (HasIndicators(taggedText)) list.SetCellText(row, kIndicatorColumn, taggedText.substr(kTagBytes, 2));
  std::string content = ContentOf(taggedText);
  size_t offset = 0;
  bool first = true;
  // 25 single-byte characters at 10 per row give rows of 10, 10 and 5. With no content the loop
  // does not run and the field row stays alone.
  while (auto chunk = TakeRowChunk(content, offset, bytesPerRow)) {
    int target = first ? row : list.InsertRow(-1, "");
    list.SetCellText(target, kContentColumn, *chunk);
    offset += chunk->size();
    first = false;
  }
}

void ReplaceFieldRows(ui::Control& list, const std::string& taggedText, int bytesPerRow, int row) {
  if (row < 0 || row >= list.RowCount()) return;
  list.SetCellText(row, kTagColumn, taggedText.substr(0, kTagBytes));
  list.SetCellText(row, kIndicatorColumn, HasIndicators(taggedText) ? taggedText.substr(kTagBytes, 2) : "");
  std::string content = ContentOf(taggedText);
  list.SetCellText(row, kContentColumn, "");
  size_t offset = 0;
  int r = row;
  while (auto chunk = TakeRowChunk(content, offset, bytesPerRow)) {
    // Existing continuation rows are reused first. At the next field or the end of the list a row
    // is inserted, so the following field moves down and is not overwritten.
    if (r != row && (r >= list.RowCount() || IsFieldRow(list, r))) list.InsertRow(r, "");
    list.SetCellText(r, kContentColumn, *chunk);
    offset += chunk->size();
    ++r;
  }
  // Without this step the loop below would stop at the field row itself and leave the old
  // continuation rows standing.
  if (r == row) ++r;   // an empty content keeps its field row
  while (r < list.RowCount() && !IsFieldRow(list, r)) list.DeleteRow(r);
}

int RowOfField(const ui::Control& list, int n) {
  if (list.RowCount() < 2 || n < 0) return -1;
  // Starts at -1 so that the first field becomes 0. With the rows HAD, 001, 200, a continuation
  // and 700, field 2 is row 4.
  int count = -1;
  for (int row = 1; row < list.RowCount(); ++row)
    if (IsFieldRow(list, row) && ++count == n) return row;
  return -1;
}

std::optional<std::string> GetFieldText(const ui::Control& list, int n) {
  int row = RowOfField(list, n);
  if (row < 0) return std::nullopt;
  // Column 1 is empty for a field without indicators, so the joined text has the form that
  // ReplaceFieldRows takes.
  return list.CellText(row, kTagColumn) + list.CellText(row, kIndicatorColumn) + JoinedContent(list, row);
}

std::optional<std::string> GetFieldTextByTag(const ui::Control& list, const std::string& tag, int n) {
  if (list.RowCount() < 2 || n < 0) return std::nullopt;
  int count = -1;
  for (int row = 1; row < list.RowCount(); ++row)
    if (list.CellText(row, kTagColumn) == tag && ++count == n)
      return list.CellText(row, kIndicatorColumn) + JoinedContent(list, row);
  return std::nullopt;
}

int FirstRowOfTag(const ui::Control& list, const std::string& tag) {
  // Begins at row 0, so unlike the field searches above it can also find the label row.
  for (int row = 0; row < list.RowCount(); ++row)
    if (list.CellText(row, kTagColumn) == tag) return row;
  return -1;
}

bool SetFirstContentOfTag(ui::Control& list, const std::string& tag, const std::string& content) {
  int row = FirstRowOfTag(list, tag);
  if (row < 0) return false;
  // Writes this one cell and leaves continuation rows as they are; content that may span rows
  // belongs in ReplaceFieldRows.
  list.SetCellText(row, kContentColumn, content);
  return true;
}

std::vector<catalog::RecordRow> RowsOf(const ui::Control& list) {
  std::vector<catalog::RecordRow> rows;
  rows.reserve(list.RowCount());
  // Label and continuation rows are included, so an index into the result is also a row number of
  // the list.
  for (int r = 0; r < list.RowCount(); ++r)
    rows.push_back({list.CellText(r, kTagColumn), list.CellText(r, kIndicatorColumn), list.CellText(r, kContentColumn)});
  return rows;
}

}  // namespace workstation
