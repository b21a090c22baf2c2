#include "workstation/workspace/record_rows.h"

namespace workstation {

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

}  // namespace workstation
