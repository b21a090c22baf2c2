/*
 * Sorts and edits a report list through a pointer to the dialog's control. Attach comes first,
 * since AddRow, DeleteAllRows and SortByColumn use that pointer unchecked. A column click reaches
 * OnColumnClick, which picks the direction, and SortByColumn then records it, passes it to the
 * header and replaces the rows in their new order. The order is not maintained afterwards: added
 * rows go to the end and changed texts stay in place until the next sort.
 */
#include "common/frames/sort_list.h"

#include <cstdlib>
#include <cstring>

#include "common/layout_files.h"

namespace common {

// Changes only the indicator and the header's own copy of the state; the rows are moved by
// CSortListCtrl::SortByColumn.
void CSortHeaderCtrl::SetSortColumn(int column, bool ascendingOrder) {
  sortColumn = column;
  ascending = ascendingOrder;
  if (list_) list_->SetSortIndicator(column, ascendingOrder);
}

// Three columns of widths 80, 0 and 120 give {3, 80, 0, 120}.
std::vector<int> CSortHeaderCtrl::Save() const {
  std::vector<int> out;
  if (!list_) return out;
  out.push_back(list_->ColumnCount());
  for (const auto& c : list_->columns()) out.push_back(c.width);
  return out;
}

void CSortHeaderCtrl::Load(const std::vector<int>& stored) {
  // Checks the vector's length as well as its stated count, so stored[i + 1] below stays in range:
  // {3, 80, 0} is refused for having 3 entries instead of 4.
  if (!list_ || stored.empty() || stored[0] != list_->ColumnCount() ||
      static_cast<int>(stored.size()) != stored[0] + 1)
    return;
  for (int i = 0; i < stored[0]; ++i) list_->SetColumnWidth(i, stored[i + 1]);
}

void CSortListCtrl::Attach(ui::Dialog& dialog, int id) {
  list_ = &dialog.Item(id);
  header.Attach(list_);
  // The handler captures this, so the object must stay at its address for as long as the dialog
  // can report clicks.
  dialog.Bind(id, ui::Notify::ColumnClicked, [this](const ui::Event& e) { OnColumnClick(e.subItem); });
}

bool CSortListCtrl::AddColumns(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t comma = text.find(',', pos);
    // A tail without a comma ends the parse as a success: "A,10;B" adds only A.
    if (comma == std::string::npos) return true;
    size_t semi = text.find(';', comma);
    if (semi == std::string::npos) semi = text.size();
    std::string name = text.substr(pos, comma - pos);
    int width = AtoiColumns(text.substr(comma + 1, semi - comma - 1), 0, semi - comma);
    if (list_ == nullptr) return false;
    list_->InsertColumn(-1, ui::Column{name, width, ui::Align::Left});
    pos = semi + 1;
  }
  return true;
}

int CSortListCtrl::AddRow(const std::vector<std::string>& texts) {
  int row = list_->InsertRow(-1, texts.empty() ? std::string() : texts[0]);
  // Runs over the columns and not the texts, so surplus texts are dropped.
  for (int c = 1; c < list_->ColumnCount(); ++c)
    list_->SetCellText(row, c, c < static_cast<int>(texts.size()) ? texts[c] : std::string());
  return row;
}

void CSortListCtrl::DeleteAllRows() { list_->DeleteAllRows(); }

int CSortListCtrl::GetColumnCount() const { return list_ ? list_->ColumnCount() : 0; }

namespace {
// True for an empty text too, which CompareRows therefore treats as the number 0.
bool AllDigits(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Checks the form only, two slashes and eight digits, not whether the day and month exist.
bool IsSlashDate(const std::string& s) {
  if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

int Sign(long d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

int Number(const std::string& s, size_t from, size_t len) {
  // substr throws when its start lies past the end, so the start is clamped; a key too short for
  // the date field then reads as 0.
  return std::atoi(s.substr(std::min(from, s.size()), len).c_str());
}
}  // namespace

int CSortListCtrl::CompareRows(const std::string& first, const std::string& second) {
  // The first key alone picks the form: "10" against "9" gives 1, where a bytewise comparison
  // would give -1, and "5" against "12/03/2024" compares 5 with 12.
  if (AllDigits(first)) return Sign(static_cast<long>(std::atoi(first.c_str())) - std::atoi(second.c_str()));
  if (IsSlashDate(first)) {
    // Offset and length of year, month and day, the most significant first: 05/03/2024 against
    // 20/01/2024 is decided by the months, 3 - 1, and gives 1.
    for (auto [from, len] : {std::pair{6, 4}, std::pair{3, 2}, std::pair{0, 2}}) {
      int d = Number(first, from, len) - Number(second, from, len);
      if (d != 0) return Sign(d);
    }
    return 0;
  }
  return Sign(std::strcmp(first.c_str(), second.c_str()));
}

void CSortListCtrl::SortByColumn(int column, bool ascendingOrder) {
  sortColumn_ = column;
  ascending_ = ascendingOrder;
  header.SetSortColumn(column, ascendingOrder);
  // The comparison is not a strict weak order (it reads the first key's
  // form only), so a library sort could misbehave: a stable insertion of each
  // row behind every row that does not compare greater is always correct.
  std::vector<ui::Row> sorted;
  sorted.reserve(list_->RowCount());
  // A row without a cell in this column sorts as an empty text; with column -1 all keys are equal
  // and the order stays as it was.
  auto key = [column](const ui::Row& r) {
    return column >= 0 && column < static_cast<int>(r.cells.size()) ? r.cells[column].text : std::string();
  };
  for (const auto& row : list_->rows()) {
    size_t at = sorted.size();
    while (at > 0) {
      // Descending swaps the arguments, and equal keys stop the search either way, so equal rows
      // keep their former order. Ascending 3, 1, 2: 1 moves before 3, then 2 passes 3 and stops
      // behind 1.
      int order = ascendingOrder ? CompareRows(key(sorted[at - 1]), key(row))
                                 : CompareRows(key(row), key(sorted[at - 1]));
      if (order <= 0) break;
      --at;
    }
    sorted.insert(sorted.begin() + at, row);
  }
  // Whole rows are replaced, so row numbers obtained before a sort may name other rows after it.
  list_->SetRows(std::move(sorted));
}

void CSortListCtrl::OnColumnClick(int column) {
  if (column == sortColumn_ && ascending_) SortByColumn(column, false);
  else SortByColumn(column, true);
}

bool CSortListCtrl::InRange(int row, int column) const {
  return list_ && row >= 0 && row < list_->RowCount() && column >= 0 && column < list_->ColumnCount();
}

void CSortListCtrl::SetCellColors(int row, int column, ui::Colour text, ui::Colour back) {
  if (!InRange(row, column)) return;
  list_->SetCellColours(row, column, text, back);
}

void CSortListCtrl::RedrawCell(int row, int column) {
  if (!InRange(row, column)) return;
  // Setting the cell's own colours again makes the backend repaint that cell.
  const ui::Cell* cell = list_->CellAt(row, column);
  list_->SetCellColours(row, column, cell ? cell->textColour : ui::kDefaultColour,
                        cell ? cell->backColour : ui::kDefaultColour);
}

void CSortListCtrl::DeleteRow(int row) {
  if (list_ && row >= 0 && row < list_->RowCount()) list_->DeleteRow(row);
}

bool CSortListCtrl::SetCellText(int row, int column, const std::string& text) {
  if (!InRange(row, column)) return false;
  list_->SetCellText(row, column, text);
  return true;
}

std::vector<std::string> CSortListCtrl::GetRowTexts(int row) const {
  std::vector<std::string> texts;
  if (!list_ || row < 0 || row >= list_->RowCount()) return texts;
  for (int c = 0; c < list_->ColumnCount(); ++c) texts.push_back(list_->CellText(row, c));
  return texts;
}

// The number returned holds only until rows are sorted or deleted.
int CSortListCtrl::FindRow(int column, const std::string& text) const {
  if (!list_) return -1;
  for (int r = 0; r < list_->RowCount(); ++r)
    if (list_->CellText(r, column) == text) return r;
  return -1;
}

bool CSortListCtrl::GetCellRect(int row, int column, ui::Rect& rect) const {
  if (!InRange(row, column)) return false;
  constexpr int kHeaderHeight = 20, kRowHeight = 17;
  int left = 0;
  for (int c = 0; c < column; ++c) left += list_->columns()[c].width;
  // The top counts from the first visible row: with topRow 3, row 5 lies at 20 + 2 * 17 = 54,
  // while a row scrolled off above gets a top less than 20.
  rect = ui::Rect{left, kHeaderHeight + (row - list_->topRow()) * kRowHeight, list_->columns()[column].width,
                  kRowHeight};
  return true;
}

}  // namespace common
