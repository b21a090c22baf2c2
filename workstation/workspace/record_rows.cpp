/*
 * Brings a block of list rows into line with a record's rows, setting a cell's text where it
 * differs.
 */
#include "workstation/workspace/record_rows.h"

namespace workstation {

namespace {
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
  // The index stays at first + shown, because each deletion moves the next surplus row up into
  // that place.
  for (int i = shown; i < count; ++i) list.DeleteRow(first + shown);
}

}  // namespace workstation
