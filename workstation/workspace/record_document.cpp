/*
 * Keeps a record, its drawn rows and the list control in step. Once a record is loaded, row 0 is
 * the label and the fields follow in order, with rowCounts_ holding one entry per field; rows_
 * then has one row more than the sum of those counts. Row positions are worked out from the
 * counts, so each change has to update fields, counts and rows in the right order. Row changes
 * pass through Show, except that Clear empties everything directly.
 */
#include "workstation/workspace/record_document.h"

#include <utility>

#include "workstation/core/main_ids.h"
#include "workstation/workspace/record_rows.h"

namespace workstation {

// bytesPerRow is kept as a reference, so the integer must outlive the document.
RecordDocument::RecordDocument(ui::Control& list, const int& bytesPerRow) : list_(list), bytesPerRow_(bytesPerRow) {}

void RecordDocument::Clear() {
  record_ = {};
  rowCounts_.clear();
  rows_.clear();
  list_.DeleteAllRows();
}

// Even a record without fields gets its label row, and a non-empty rows_ is what SetLabel and
// Insert take as the sign that a record is loaded.
void RecordDocument::Load(std::string_view recordText) {
  Clear();
  record_ = catalog::FromRecordText(recordText);
  std::vector<catalog::RecordRow> rows{catalog::LabelRow(record_.label)};
  for (int n = 0; n < FieldCount(); ++n) {
    std::vector<catalog::RecordRow> more = DrawField(n);
    rowCounts_.push_back(static_cast<int>(more.size()));
    rows.insert(rows.end(), more.begin(), more.end());
  }
  Show(0, 0, rows);
}

void RecordDocument::SetLabel(std::string label) {
  if (rows_.empty()) return;
  record_.label = std::move(label);
  Show(0, 1, {catalog::LabelRow(record_.label)});
}

// With counts {1, 3, 2}, field 0 holds row 1, field 1 rows 2 to 4 and field 2 rows 5 and 6. Row 4
// thus gives 1, while rows 0 and 7 give -1.
int RecordDocument::FieldOfRow(int row) const {
  int first = 1;
  for (int n = 0; n < FieldCount(); ++n) {
    if (row >= first && row < first + rowCounts_[n]) return n;
    first += rowCounts_[n];
  }
  return -1;
}

int RecordDocument::RowOfField(int n) const {
  if (!Valid(n)) return -1;
  int row = 1;
  for (int i = 0; i < n; ++i) row += rowCounts_[i];
  return row;
}

int RecordDocument::RowCountOf(int n) const { return Valid(n) ? rowCounts_[n] : 0; }

int RecordDocument::FirstFieldOfTag(const std::string& tag) const {
  for (int n = 0; n < FieldCount(); ++n)
    if (record_.fields[n].tag() == tag) return n;
  return -1;
}

// Relies on Body() opening with the indicators, whose length is cut off the front.
std::string RecordDocument::ContentOf(int n) const {
  if (!Valid(n)) return {};
  const catalog::Field& f = record_.fields[n];
  return f.Body().substr(f.indicators().size());
}

void RecordDocument::Insert(int n, catalog::Field field) {
  if (rows_.empty() || n < 0 || n > FieldCount()) return;
  // The row is taken while the counts still describe the old fields. Appending needs its own case,
  // since RowOfField gives -1 for n == FieldCount().
  const int row = n == FieldCount() ? static_cast<int>(rows_.size()) : RowOfField(n);
  record_.fields.insert(record_.fields.begin() + n, std::move(field));
  std::vector<catalog::RecordRow> drawn = DrawField(n);
  rowCounts_.insert(rowCounts_.begin() + n, static_cast<int>(drawn.size()));
  Show(row, 0, drawn);
}

void RecordDocument::Replace(int n, catalog::Field field) {
  if (!Valid(n)) return;
  record_.fields[n] = std::move(field);
  std::vector<catalog::RecordRow> drawn = DrawField(n);
  // Show needs the old count to know how many rows to take out; the new count is stored only
  // afterwards. A field shrinking from 3 rows to 1 loses three rows and gains one.
  Show(RowOfField(n), rowCounts_[n], drawn);
  rowCounts_[n] = static_cast<int>(drawn.size());
}

void RecordDocument::SetContent(int n, const std::string& content) {
  if (!Valid(n)) return;
  const catalog::Field& f = record_.fields[n];
  // The new field is built in full before Replace overwrites the one f refers to.
  Replace(n, catalog::Field::FromBody(f.tag(), f.indicators() + content));
}

void RecordDocument::Remove(int n) {
  if (!Valid(n)) return;
  // The rows go first, while the count still tells how many there are; then the field and its
  // count go together, which keeps the two vectors parallel.
  Show(RowOfField(n), rowCounts_[n], {});
  record_.fields.erase(record_.fields.begin() + n);
  rowCounts_.erase(rowCounts_.begin() + n);
}

bool RecordDocument::MoveUp(int n) {
  if (!Valid(n) || n == 0) return false;
  // The rows go, then come back in front of the field above.
  catalog::Field moved = record_.fields[n];
  // With counts {1, 3, 2}, moving field 2 up gives above = 2: rows 5 and 6 go, and the field is
  // drawn again from row 2. Removing field n does not shift this row, because it lies before it.
  const int above = RowOfField(n - 1);
  Remove(n);
  record_.fields.insert(record_.fields.begin() + n - 1, std::move(moved));
  std::vector<catalog::RecordRow> drawn = DrawField(n - 1);
  rowCounts_.insert(rowCounts_.begin() + n - 1, static_cast<int>(drawn.size()));
  Show(above, 0, drawn);
  return true;
}

bool RecordDocument::MoveDown(int n) {
  if (!Valid(n) || n + 1 >= FieldCount()) return false;
  // The rows are drawn behind the field below first, then the old ones go.
  const int row = RowOfField(n);
  // With counts {1, 3, 2}, moving field 1 down gives row = 2 and behind = 5 + 2 = 7. Inserting at
  // 7 leaves rows 2 to 4 in place, so they can still be removed by their old position. The swaps
  // come last because the positions and the drawing use the old order.
  const int count = rowCounts_[n];
  const int behind = RowOfField(n + 1) + rowCounts_[n + 1];
  const std::vector<catalog::RecordRow> drawn = DrawField(n);
  Show(behind, 0, drawn);
  Show(row, count, {});
  std::swap(record_.fields[n], record_.fields[n + 1]);
  std::swap(rowCounts_[n], rowCounts_[n + 1]);
  return true;
}

std::vector<catalog::RecordRow> RecordDocument::DrawField(int n) const {
  return catalog::FieldRows(record_.fields[n], bytesPerRow_);
}

// The same splice is made in the list and in rows_, so row numbers mean the same in both. A count
// of 0 only inserts, and empty rows only delete. The range must lie within rows_, and rowCounts_
// is left to the caller.
void RecordDocument::Show(int first, int count, const std::vector<catalog::RecordRow>& rows) {
  ShowRows(list_, first, count, rows);
  rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
  rows_.insert(rows_.begin() + first, rows.begin(), rows.end());
}

RecordDocuments::RecordDocuments(ui::Dialog& dialog, const int& bytesPerRow)
    : bib(dialog.Item(IDC_BIB_FIELDS), bytesPerRow), auth(dialog.Item(IDC_AUTH_FIELDS), bytesPerRow) {}

}  // namespace workstation
