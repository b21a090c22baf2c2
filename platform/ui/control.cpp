/*
 * Holds the state of a control of any kind in plain fields, with no drawing of its own. A setter
 * stores the new value and then calls Changed, which tells the observer which aspect to look at
 * again; the two User... methods store without telling it. List items, list-view rows and cells,
 * toolbar buttons and tips live side by side in the one class, and kind_ matters only in a few
 * places. Row, column and item positions count from 0, and -1 stands for no selection.
 */
#include "platform/ui/control.h"

#include <algorithm>

namespace ui {

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Static: return "static";
    case Kind::Picture: return "picture";
    case Kind::Separator: return "separator";
    case Kind::GroupBox: return "group box";
    case Kind::Edit: return "edit";
    case Kind::Button: return "button";
    case Kind::CheckBox: return "check box";
    case Kind::Radio: return "radio";
    case Kind::ComboBox: return "combo box";
    case Kind::ListBox: return "list box";
    case Kind::CheckListBox: return "check-list box";
    case Kind::ListView: return "list view";
    case Kind::Tab: return "tab";
    case Kind::Progress: return "progress bar";
    case Kind::MonthCalendar: return "month calendar";
    case Kind::DateTimePicker: return "date-time picker";
    case Kind::UpDown: return "up-down";
    case Kind::Toolbar: return "toolbar";
    case Kind::HyperLink: return "hyperlink";
    case Kind::Tooltip: return "tooltip";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new kind is given no name.
  return "control";
}

Control::Control(Kind kind, int id, Rect rect, std::string text, uint32_t style)
    : kind_(kind), id_(id), style_(style), text_(std::move(text)), rect_(rect) {
  // A tooltip starts hidden. The field is set directly, as Show would report a change.
  if (kind == Kind::Tooltip) visible_ = false;
}

void Control::Changed(Aspect aspect) {
  // Without an observer a change is only stored. The call is made at once on the caller's thread,
  // so setters must finish their fields before calling Changed, or the observer reads a half-made
  // state.
  if (observer_) observer_->ControlChanged(*this, aspect);
}

void Control::SetStyle(uint32_t style, bool on) {
  uint32_t next = on ? (style_ | style) : (style_ & ~style);
  // Setting bits that are already set, or clearing ones that are not, reports nothing. A real
  // change is reported as All, not as one aspect.
  if (next == style_) return;
  style_ = next;
  Changed(Aspect::All);
}

void Control::SetText(std::string text) {
  text_ = std::move(text);
  // The old offsets may lie past the end of the new text, so the selection goes back to the start.
  selStart_ = selEnd_ = 0;
  Changed(Aspect::Text);
}

void Control::SetSel(int start, int end) {
  int size = static_cast<int>(text_.size());
  // Swapped first, then clamped to the text's bytes: with 5 bytes, SetSel(9, 2) selects 2 to 5. A
  // negative end is no code for the end of the text: SetSel(0, -1) gives 0 to 0.
  if (start > end) std::swap(start, end);
  selStart_ = std::clamp(start, 0, size);
  selEnd_ = std::clamp(end, 0, size);
  Changed(Aspect::Selection);
}

void Control::Show(bool show) {
  // Showing what is already shown reports nothing; Enable does the same. Move, SetText and SetFont
  // report each call, changed or not.
  if (visible_ == show) return;
  visible_ = show;
  Changed(Aspect::Visible);
}

void Control::Enable(bool enable) {
  if (enabled_ == enable) return;
  enabled_ = enable;
  Changed(Aspect::Enabled);
}

void Control::Move(Rect rect) {
  rect_ = rect;
  Changed(Aspect::Rect);
}

void Control::SetFont(Font font) {
  font_ = std::move(font);
  Changed(Aspect::Font);
}

void Control::SetColours(Colour text, Colour back) {
  textColour_ = text;
  backColour_ = back;
  Changed(Aspect::Colours);
}

void Control::SetCheck(int state) {
  check_ = state;
  Changed(Aspect::Check);
}

int Control::AddItem(std::string item) {
  items_.push_back(std::move(item));
  // itemChecks_ runs parallel to items_, one flag for each item. Whatever adds or removes an item
  // must do the same here, or checks move to the wrong lines.
  itemChecks_.push_back(false);
  Changed(Aspect::Items);
  return ItemCount() - 1;
}

void Control::InsertItem(int index, std::string item) {
  // A position out of range means the end, so -1 appends.
  if (index < 0 || index > ItemCount()) index = ItemCount();
  items_.insert(items_.begin() + index, std::move(item));
  itemChecks_.insert(itemChecks_.begin() + index, false);
  // Keeps the same item selected: with item 2 selected, inserting at 1 or at 2 makes it item 3.
  // With no selection, -1 is below every index and stays.
  if (selection_ >= index) ++selection_;
  Changed(Aspect::Items);
}

void Control::DeleteItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  items_.erase(items_.begin() + index);
  itemChecks_.erase(itemChecks_.begin() + index);
  // Deleting the selected item leaves none selected; deleting one before it moves the selection
  // down, from 3 to 2 when item 1 goes.
  if (selection_ == index) selection_ = -1;
  else if (selection_ > index) --selection_;
  Changed(Aspect::Items);
}

// A refill is an emptying and new lines: nothing stays selected (a click on
// a line that is still selected would raise no selection change).
void Control::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Must follow the move, since it takes its size from the new items.
  itemChecks_.assign(items_.size(), false);
  selection_ = -1;
  // A drop list shows its selected item as text, so the text goes with the selection. A combo box
  // that can be typed in keeps what it holds.
  if (kind_ == Kind::ComboBox && HasStyle(kDropList)) text_.clear();
  Changed(Aspect::Items);
}

void Control::ResetContent() {
  items_.clear();
  itemChecks_.clear();
  selection_ = -1;
  if (kind_ == Kind::ComboBox && HasStyle(kDropList)) text_.clear();
  Changed(Aspect::Items);
}

// Compares whole texts byte for byte, so case counts. Of equal items the first is found; -1 when
// there is none.
int Control::FindItem(const std::string& item) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (items_[i] == item) return i;
  return -1;
}

void Control::SetSelection(int index) {
  // An index out of range clears the selection instead of being ignored.
  if (index < -1 || index >= ItemCount()) index = -1;
  selection_ = index;
  // A drop-list combo shows its selected item as its text.
  if (kind_ == Kind::ComboBox) text_ = index >= 0 ? items_[index] : (HasStyle(kDropList) ? "" : text_);
  Changed(Aspect::Selection);
}

std::string Control::SelectedItem() const {
  return selection_ >= 0 && selection_ < ItemCount() ? items_[selection_] : std::string();
}

bool Control::ItemChecked(int index) const {
  return index >= 0 && index < static_cast<int>(itemChecks_.size()) && itemChecks_[index];
}

void Control::SetItemChecked(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(itemChecks_.size())) return;
  itemChecks_[index] = on;
  Changed(Aspect::Check);
}

// As SetItemChecked, but without Changed, so the observer is not called.
void Control::UserSetItemChecked(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(itemChecks_.size())) return;
  itemChecks_[index] = on;
}

void Control::SetRange(int min, int max) {
  rangeMin_ = min;
  rangeMax_ = max;
  Changed(Aspect::Range);
}

void Control::SetPosition(int pos) {
  position_ = pos;
  Changed(Aspect::Position);
}

int Control::InsertColumn(int index, Column column) {
  if (index < 0 || index > ColumnCount()) index = ColumnCount();
  columns_.insert(columns_.begin() + index, std::move(column));
  for (auto& row : rows_)
    if (static_cast<int>(row.cells.size()) >= index) row.cells.insert(row.cells.begin() + index, Cell{});
  Changed(Aspect::Columns);
  return index;
}

void Control::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= ColumnCount()) return;
  columns_[column].width = width;
  Changed(Aspect::Columns);
}

int Control::InsertRow(int index, std::string text0) {
  if (index < 0 || index > RowCount()) index = RowCount();
  Row row;
  // At least one cell even before any column exists, because the next line writes to cell 0.
  row.cells.resize(std::max(1, ColumnCount()));
  row.cells[0].text = std::move(text0);
  rows_.insert(rows_.begin() + index, std::move(row));
  Changed(Aspect::Rows);
  // The position really used, which differs from the argument when that was out of range.
  return index;
}

void Control::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  rows_.erase(rows_.begin() + row);
  Changed(Aspect::Rows);
}

void Control::DeleteAllRows() {
  rows_.clear();
  topRow_ = 0;
  Changed(Aspect::Rows);
}

// nullptr when the row or the cell does not exist, which includes columns a short row has not
// filled. The pointer leads into rows_ and must not be kept across a change of rows or cells.
const Cell* Control::CellAt(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0) return nullptr;
  const auto& cells = rows_[row].cells;
  return column < static_cast<int>(cells.size()) ? &cells[column] : nullptr;
}

std::string Control::CellText(int row, int column) const {
  const Cell* cell = CellAt(row, column);
  return cell ? cell->text : std::string();
}

void Control::SetCellText(int row, int column, std::string text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= std::max(1, ColumnCount())) return;
  auto& cells = rows_[row].cells;
  // The limit above is the number of columns, not of this row's cells, so a short row grows on
  // demand: with 5 columns and 1 cell, writing column 3 makes 4 cells. SetCellColours does the
  // same.
  if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
  cells[column].text = std::move(text);
  Changed(Aspect::Cells);
}

void Control::SetCellColours(int row, int column, Colour text, Colour back) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= std::max(1, ColumnCount())) return;
  auto& cells = rows_[row].cells;
  if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
  cells[column].textColour = text;
  cells[column].backColour = back;
  Changed(Aspect::Cells);
}

bool Control::RowSelected(int row) const {
  return row >= 0 && row < RowCount() && rows_[row].selected;
}

void Control::UserSelectRow(int row, bool on) {
  if (row < 0 || row >= RowCount()) return;
  // With kSingleSelect the other rows are cleared before this one is set. Deselecting touches only
  // the given row.
  if (on && HasStyle(kSingleSelect))
    for (auto& r : rows_) r.selected = false;
  rows_[row].selected = on;
}

void Control::SelectRow(int row, bool on) {
  // Checked here as well as in UserSelectRow, so that a bad row raises no Changed.
  if (row < 0 || row >= RowCount()) return;
  UserSelectRow(row, on);
  Changed(Aspect::Selection);
}

void Control::ClearSelection() {
  for (auto& r : rows_) r.selected = false;
  Changed(Aspect::Selection);
}

int Control::FirstSelectedRow() const {
  for (int i = 0; i < RowCount(); ++i)
    if (rows_[i].selected) return i;
  return -1;
}

void Control::SetRows(std::vector<Row> rows) {
  // The selected flags come with the new rows, so the old selection is not carried over. Rows may
  // hold fewer cells than there are columns.
  rows_ = std::move(rows);
  Changed(Aspect::Rows);
}

void Control::SetSortIndicator(int column, bool ascending) {
  // Stores only what the header shows; the rows keep their order, and sorting them is up to the
  // caller.
  sortColumn_ = column;
  sortAscending_ = ascending;
  Changed(Aspect::Sort);
}

void Control::EnsureVisible(int row) {
  if (row < 0 || row >= RowCount()) return;
  // The row becomes the top row even if it was in view already. The change is reported as
  // Position, the aspect SetPosition uses too.
  topRow_ = row;
  Changed(Aspect::Position);
}

void Control::SetDate(Date date) {
  date_ = date;
  Changed(Aspect::Date);
}

void Control::SetButtons(std::vector<ToolButton> buttons) {
  buttons_ = std::move(buttons);
  Changed(Aspect::Buttons);
}

void Control::EnableButton(int commandId, bool enable) {
  for (auto& b : buttons_)
    if (b.id == commandId && !b.separator) b.enabled = enable;
  Changed(Aspect::Buttons);
}

bool Control::ButtonEnabled(int commandId) const {
  for (const auto& b : buttons_)
    if (b.id == commandId && !b.separator) return b.enabled;
  // An unknown id counts as disabled.
  return false;
}

void Control::SetImage(std::string fileName) {
  image_ = std::move(fileName);
  Changed(Aspect::Image);
}

void Control::SetTipsActive(bool on) {
  if (tipsActive_ == on) return;
  tipsActive_ = on;
  Changed(Aspect::Tips);
}

void Control::AddTip(int toolId, std::string text) {
  // Tips are only appended: a second text for the same toolId is added beside the first and does
  // not replace it.
  tips_.push_back(Tip{toolId, std::move(text)});
  Changed(Aspect::Tips);
}

}  // namespace ui
