// One control of a dialog: its kind and the whole of its state. The dialog
// code reads and changes this model; a backend mirrors it on the screen and
// writes the user's changes back into it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace ui {

enum class Kind {
  Static,          // label
  Picture,         // bitmap from the application folder
  Separator,       // etched line
  GroupBox,
  Edit,
  Button,
  CheckBox,
  Radio,
  ComboBox,        // style kDropList or kDropDown
  ListBox,
  CheckListBox,
  ListView,        // report view with header
  Tab,
  Progress,
  MonthCalendar,
  DateTimePicker,
  UpDown,
  Toolbar,
  HyperLink,
  Tooltip,         // balloon tooltip; never placed
};

const char* KindName(Kind kind);

// Style bits; which apply depends on the kind.
enum Style : uint32_t {
  kNoStyle = 0,
  kPassword = 1u << 0,      // edit
  kReadOnly = 1u << 1,      // edit
  kMultiLine = 1u << 2,     // edit
  kDigitsOnly = 1u << 3,    // edit
  kDefaultButton = 1u << 4, // button: Enter clicks it
  kDropList = 1u << 5,      // combo: pick only
  kDropDown = 1u << 6,      // combo: pick or type
  kGroup = 1u << 7,         // radio: first of a group
  kFullRowSelect = 1u << 8, // list view
  kGridLines = 1u << 9,     // list view
  kSingleSelect = 1u << 10, // list view
  kVScroll = 1u << 11,      // edit, list box
  kWrapAround = 1u << 12,   // up-down
  kAlignRight = 1u << 13,   // static, edit
  kAlignCenter = 1u << 14,  // static
  kBalloon = 1u << 15,      // tooltip
  kNoToday = 1u << 16,      // month calendar
  kSunken = 1u << 17,       // static with a sunken frame (status panes)
  kWantReturn = 1u << 18,   // multi-line edit keeps Enter
  kNoHeader = 1u << 19,     // list view: rows without a column header
};

struct Column {
  std::string caption;
  int width = 0;
  Align align = Align::Left;
};

struct Cell {
  std::string text;
  Colour textColour = kDefaultColour;
  Colour backColour = kDefaultColour;
};

struct Row {
  std::vector<Cell> cells;
  bool selected = false;
};

struct ToolButton {
  int id = 0;          // command id sent when clicked
  std::string text;
  int image = -1;      // index into the toolbar's image strip
  bool enabled = true;
  bool separator = false;
  std::string tip;     // shown while the pointer rests on the button
};

struct Tip {
  int toolId = 0;      // control id the tip belongs to
  std::string text;    // may carry the kit's mark-up
};

// What part of a control changed, so a backend refreshes only that.
enum class Aspect {
  All, Text, Visible, Enabled, Rect, Font, Colours, Items, Selection, Check,
  Range, Position, Columns, Rows, Cells, Sort, Date, Buttons, Tips, Image, Focus,
};

class Control;

// Implemented by a backend that mirrors controls on the screen.
class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ControlChanged(Control& control, Aspect aspect) = 0;
};

class Control {
 public:
  Control(Kind kind, int id, Rect rect, std::string text, uint32_t style);

  Kind kind() const { return kind_; }
  int id() const { return id_; }
  uint32_t style() const { return style_; }
  bool HasStyle(uint32_t s) const { return (style_ & s) != 0; }
  void SetStyle(uint32_t style, bool on);

  // --- every kind
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool visible() const { return visible_; }
  void Show(bool show = true);
  void Hide() { Show(false); }
  bool enabled() const { return enabled_; }
  void Enable(bool enable = true);
  const Rect& rect() const { return rect_; }
  void Move(Rect rect);
  const std::optional<Font>& font() const { return font_; }
  void SetFont(Font font);
  Colour textColour() const { return textColour_; }
  Colour backColour() const { return backColour_; }
  void SetColours(Colour text, Colour back = kDefaultColour);

  // --- edit
  int limit() const { return limit_; }       // bytes; 0 = none
  void SetLimit(int bytes) { limit_ = bytes; }
  void SetReadOnly(bool on) { SetStyle(kReadOnly, on); }
  // The selected range [selStart, selEnd) in GBK bytes of the text; empty at
  // 0 after the text is set. Set from code (EM_SETSEL), kept within the text.
  int selStart() const { return selStart_; }
  int selEnd() const { return selEnd_; }
  void SetSel(int start, int end);

  // --- check box, radio (0 unchecked, 1 checked)
  int check() const { return check_; }
  void SetCheck(int state);

  // --- combo box, list box, check-list box, tab: items and selection
  const std::vector<std::string>& items() const { return items_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  int AddItem(std::string item);                 // returns its index
  void InsertItem(int index, std::string item);  // -1 appends
  void DeleteItem(int index);
  void SetItems(std::vector<std::string> items);  // clears the selection
  void ResetContent();
  int FindItem(const std::string& item) const;   // exact match, -1 when absent
  int selection() const { return selection_; }   // -1 none
  void SetSelection(int index);
  std::string SelectedItem() const;              // empty when none
  bool ItemChecked(int index) const;             // check-list box
  void SetItemChecked(int index, bool on);

  // --- progress bar, up-down
  int rangeMin() const { return rangeMin_; }
  int rangeMax() const { return rangeMax_; }
  void SetRange(int min, int max);
  int position() const { return position_; }
  void SetPosition(int pos);
  int buddy() const { return buddy_; }            // up-down: buddy edit id
  void SetBuddy(int editId) { buddy_ = editId; }

  // --- list view
  const std::vector<Column>& columns() const { return columns_; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  int InsertColumn(int index, Column column);     // -1 appends; returns index
  void SetColumnWidth(int column, int width);
  const std::vector<Row>& rows() const { return rows_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int InsertRow(int index, std::string text0);    // -1 appends; returns index
  void DeleteRow(int row);
  void DeleteAllRows();
  std::string CellText(int row, int column) const;  // empty when out of range
  void SetCellText(int row, int column, std::string text);
  void SetCellColours(int row, int column, Colour text, Colour back);
  const Cell* CellAt(int row, int column) const;
  bool RowSelected(int row) const;
  void SelectRow(int row, bool on);               // single-select lists clear the rest
  void ClearSelection();
  int FirstSelectedRow() const;                   // -1 none
  void SetRows(std::vector<Row> rows);            // after a sort
  int sortColumn() const { return sortColumn_; }
  bool sortAscending() const { return sortAscending_; }
  void SetSortIndicator(int column, bool ascending);
  int topRow() const { return topRow_; }
  void EnsureVisible(int row);

  // --- month calendar, date-time picker
  const Date& date() const { return date_; }
  void SetDate(Date date);

  // --- toolbar
  const std::vector<ToolButton>& buttons() const { return buttons_; }
  void SetButtons(std::vector<ToolButton> buttons);
  void EnableButton(int commandId, bool enable);
  bool ButtonEnabled(int commandId) const;
  const std::string& image() const { return image_; }   // picture, toolbar strip
  void SetImage(std::string fileName);

  // --- hyperlink
  const std::string& target() const { return target_; }
  void SetTarget(std::string target) { target_ = std::move(target); }

  // --- tooltip
  const std::vector<Tip>& tips() const { return tips_; }
  void AddTip(int toolId, std::string text);
  int relayed() const { return relayed_; }
  void Relay() { ++relayed_; }   // one message handed to the tooltip's tracking
  // Whether the tips show on hover (a tooltip that is switched off keeps its
  // tips but shows none).
  bool tipsActive() const { return tipsActive_; }
  void SetTipsActive(bool on);

  // The backend that mirrors this control, if any.
  void SetObserver(ControlObserver* observer) { observer_ = observer; }

  // Changes that come from the user through a backend: the model takes them
  // without echoing them back to the screen.
  void UserSetText(std::string text) { text_ = std::move(text); }
  void UserSetCheck(int state) { check_ = state; }
  void UserSetSelection(int index) { selection_ = index; }
  void UserSetItemChecked(int index, bool on);
  void UserSelectRow(int row, bool on);
  void UserSetDate(Date date) { date_ = date; }
  void UserSetPosition(int pos) { position_ = pos; }

 private:
  void Changed(Aspect aspect);

  Kind kind_;
  int id_;
  uint32_t style_;
  std::string text_;
  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  std::optional<Font> font_;
  Colour textColour_ = kDefaultColour;
  Colour backColour_ = kDefaultColour;
  int limit_ = 0;
  int selStart_ = 0, selEnd_ = 0;
  int check_ = 0;
  std::vector<std::string> items_;
  std::vector<bool> itemChecks_;
  int selection_ = -1;
  int rangeMin_ = 0, rangeMax_ = 100, position_ = 0;
  int buddy_ = 0;
  std::vector<Column> columns_;
  std::vector<Row> rows_;
  int sortColumn_ = -1;
  bool sortAscending_ = true;
  int topRow_ = 0;
  Date date_;
  std::vector<ToolButton> buttons_;
  std::string image_;
  std::string target_;
  std::vector<Tip> tips_;
  int relayed_ = 0;
  bool tipsActive_ = true;
  ControlObserver* observer_ = nullptr;
};

}  // namespace ui
