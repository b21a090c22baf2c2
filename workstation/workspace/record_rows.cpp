#include "workstation/workspace/record_rows.h"

namespace workstation {

namespace {
bool IsFieldRow(const ui::Control& list, int row) { return !list.CellText(row, kTagColumn).empty(); }

// The content of the field at row: its column 2 and its continuation rows.
std::string JoinedContent(const ui::Control& list, int row) {
  std::string content = list.CellText(row, kContentColumn);
  for (int r = row + 1; r < list.RowCount() && !IsFieldRow(list, r); ++r) content += list.CellText(r, kContentColumn);
  return content;
}

void WriteCell(ui::Control& list, int row, int column, const std::string& text) {
  if (list.CellText(row, column) != text) list.SetCellText(row, column, text);
}
}  // namespace

void ShowRows(ui::Control& list, int first, int count, const std::vector<catalog::RecordRow>& rows) {
  const int shown = static_cast<int>(rows.size());
  for (int i = 0; i < shown; ++i) {
    const int row = first + i;
    if (i >= count) list.InsertRow(row, rows[i].tag);
    else WriteCell(list, row, kTagColumn, rows[i].tag);
    WriteCell(list, row, kIndicatorColumn, rows[i].indicators);
    WriteCell(list, row, kContentColumn, rows[i].content);
  }
  for (int i = shown; i < count; ++i) list.DeleteRow(first + shown);
}

void AppendFieldRows(ui::Control& list, const std::string& taggedText, int bytesPerRow) {
  ShowRows(list, list.RowCount(), 0, catalog::FieldRows(catalog::Field::FromTaggedText(taggedText), bytesPerRow));
}

void ReplaceFieldRows(ui::Control& list, const std::string& taggedText, int bytesPerRow, int row) {
  if (row < 0 || row >= list.RowCount()) return;
  int count = 1;
  while (row + count < list.RowCount() && !IsFieldRow(list, row + count)) ++count;
  ShowRows(list, row, count, catalog::FieldRows(catalog::Field::FromTaggedText(taggedText), bytesPerRow));
}

int RowOfField(const ui::Control& list, int n) {
  if (list.RowCount() < 2 || n < 0) return -1;
  int count = -1;
  for (int row = 1; row < list.RowCount(); ++row)
    if (IsFieldRow(list, row) && ++count == n) return row;
  return -1;
}

std::optional<std::string> GetFieldText(const ui::Control& list, int n) {
  int row = RowOfField(list, n);
  if (row < 0) return std::nullopt;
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
  for (int row = 0; row < list.RowCount(); ++row)
    if (list.CellText(row, kTagColumn) == tag) return row;
  return -1;
}

bool SetFirstContentOfTag(ui::Control& list, const std::string& tag, const std::string& content) {
  int row = FirstRowOfTag(list, tag);
  if (row < 0) return false;
  list.SetCellText(row, kContentColumn, content);
  return true;
}

std::vector<catalog::RecordRow> RowsOf(const ui::Control& list) {
  std::vector<catalog::RecordRow> rows;
  rows.reserve(list.RowCount());
  for (int r = 0; r < list.RowCount(); ++r)
    rows.push_back({list.CellText(r, kTagColumn), list.CellText(r, kIndicatorColumn), list.CellText(r, kContentColumn)});
  return rows;
}

}  // namespace workstation
