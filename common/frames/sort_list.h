// The report list that sorts by a clicked column (as numbers, as dd/mm/yyyy
// dates or as text) and shows the sort direction in its header. It keeps its
// cells in the list model, so sorting moves a row's texts and colours
// together.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace common {

class CSortHeaderCtrl {
 public:
  int sortColumn = -1;
  bool ascending = true;
  void Attach(ui::Control* list) { list_ = list; }
  void SetSortColumn(int column, bool ascendingOrder);
  // The column widths, count first, as the header stores them.
  std::vector<int> Save() const;
  // Applies stored widths only when their count equals the header's.
  void Load(const std::vector<int>& stored);

 private:
  ui::Control* list_ = nullptr;
};

class CSortListCtrl {
 public:
  // Takes over list view id of the dialog and handles its column clicks.
  void Attach(ui::Dialog& dialog, int id);
  ui::Control& control() { return *list_; }

  // "name,width;name,width": left-aligned columns added at the end; width 0
  // hides a column. False as soon as one cannot be added.
  bool AddColumns(const std::string& text);
  // One text per column (missing ones empty); appended; answers the row.
  int AddRow(const std::vector<std::string>& texts);
  void DeleteAllRows();
  int GetColumnCount() const;
  void SortByColumn(int column, bool ascendingOrder);
  // A column click: the column sorted ascending turns descending; any other
  // column sorts ascending.
  void OnColumnClick(int column);
  // -1 keeps the list's default colour. Out-of-range rows or columns are
  // ignored.
  void SetCellColors(int row, int column, ui::Colour text, ui::Colour back);
  // The rectangle of a cell in the list's client area; false out of range.
  bool GetCellRect(int row, int column, ui::Rect& rect) const;
  // Repaints one cell; out-of-range rows or columns are ignored.
  void RedrawCell(int row, int column);

  // Removes one row with its texts and colours; out of range is ignored.
  void DeleteRow(int row);
  // False when the list refuses the text (row or column out of range).
  bool SetCellText(int row, int column, const std::string& text);
  // Every column's text of a row; empty out of range.
  std::vector<std::string> GetRowTexts(int row) const;
  // The first row whose cell in column equals text exactly; -1 when none.
  int FindRow(int column, const std::string& text) const;
  int GetRowCount() const { return list_ ? list_->RowCount() : 0; }

  int sortColumn() const { return sortColumn_; }
  bool ascending() const { return ascending_; }
  CSortHeaderCtrl header;

  // Order of two sort keys: -1, 0, 1. Numbers when the first is all digits
  // (or empty), dd/mm/yyyy dates by year, month, day, else bytewise.
  static int CompareRows(const std::string& first, const std::string& second);

 private:
  bool InRange(int row, int column) const;

  ui::Control* list_ = nullptr;
  int sortColumn_ = -1;
  bool ascending_ = true;
};

}  // namespace common
