// The main dialog's controls, in the order of the dialog template.
#include "workstation/app/main_dialog.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"

namespace workstation {

// Runs once, from the constructor. Since creation order is also tab order, a new control belongs
// where the user should reach it, not simply at the end.
void CMainDialog::AddControls() {
  using ui::Kind;
  // One row at a time can be selected in the record and author lists. The hit list uses
  // kHitListStyle instead, which leaves out kSingleSelect.
  constexpr uint32_t kReportList = ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect;
  Add(Kind::Picture, IDC_BACKGROUND, ui::Rect{0, 0, 598, 278}).SetImage("Control/Login.png");
  Add(Kind::Separator, IDC_SEPARATOR, ui::Rect{0, 0, 598, 2});
  Add(Kind::Static, IDC_USERNAME_LABEL, ui::Rect{}, "用户名").Hide();
  Add(Kind::Edit, IDC_USERNAME, ui::Rect{74, 214, 72, 18}).SetLimit(10);
  Add(Kind::Static, IDC_PASSWORD_LABEL, ui::Rect{}, "密码").Hide();
  Add(Kind::Edit, IDC_PASSWORD, ui::Rect{190, 214, 86, 18}, "", ui::kPassword).SetLimit(10);
  Add(Kind::Button, IDC_LOGIN, ui::Rect{280, 212, 46, 22}, "登录", ui::kDefaultButton);
  Add(Kind::Static, IDC_FILENAME, ui::Rect{220, 212, 260, 22});
  Add(Kind::Progress, IDC_PIECES, ui::Rect{120, 212, 96, 22});
  Add(Kind::Progress, IDC_FILES, ui::Rect{20, 212, 96, 22});
  // The workspace's controls; placed by the layout file when it is entered.
  // The record lists have no header and are never sorted.
  Add(Kind::ListView, IDC_BIB_FIELDS, ui::Rect{}, "", kReportList | ui::kNoHeader);
  Add(Kind::ListView, IDC_AUTH_FIELDS, ui::Rect{}, "", kReportList | ui::kNoHeader);
  Add(Kind::Edit, IDC_BIB_WARNINGS, ui::Rect{}, "", ui::kMultiLine | ui::kReadOnly | ui::kVScroll);
  Add(Kind::Edit, IDC_AUTH_WARNINGS, ui::Rect{}, "", ui::kMultiLine | ui::kReadOnly | ui::kVScroll);
  Add(Kind::Static, IDC_CLASS_LABEL, ui::Rect{}, "", ui::kAlignRight);
  Add(Kind::Edit, IDC_CLASS_NUMBER, ui::Rect{}).SetLimit(40);
  // One character is all the edition takes, such as the 5 of "@v5" in a 690 field.
  Add(Kind::ComboBox, IDC_CLASS_EDITION, ui::Rect{}, "", ui::kDropDown).SetLimit(1);
  Add(Kind::Static, IDC_NDC_LABEL, ui::Rect{}, "686", ui::kAlignRight);
  Add(Kind::ComboBox, IDC_TAG686, ui::Rect{}, "", ui::kDropDown);
  Add(Kind::Static, IDC_LOAN_LABEL, ui::Rect{});
  Add(Kind::ComboBox, IDC_LOAN_MODE, ui::Rect{}, "", ui::kDropDown);
  Add(Kind::CheckBox, IDC_TOOLTIP_SWITCH, ui::Rect{}, "界面注释");
  Add(Kind::Static, IDC_NEW_MESSAGE, ui::Rect{}, "留言").SetColours(0x0000FF);
  Add(Kind::Static, IDC_HIT_COUNT, ui::Rect{});
  Add(Kind::ListView, IDC_HITS, ui::Rect{}, "", kHitListStyle);
  Add(Kind::ListView, IDC_AUTHORS, ui::Rect{}, "", kReportList);
  Add(Kind::Tab, IDC_TAB, ui::Rect{});
  Add(Kind::Static, IDC_PANE_STATEMENT, ui::Rect{}, "", ui::kSunken | ui::kAlignRight);
  Add(Kind::Static, IDC_PANE_STATE, ui::Rect{}, "", ui::kSunken | ui::kAlignCenter);
  Add(Kind::Static, IDC_PANE_PROGRESS, ui::Rect{}, "", ui::kSunken | ui::kAlignCenter);
  Add(Kind::Button, ui::IDCANCEL, ui::Rect{}, "取消").Hide();
  // Shown across the top once the workspace is entered.
  ui::Control& toolbar = Add(Kind::Toolbar, IDC_TOOLBAR, ui::Rect{});
  std::vector<ui::ToolButton> buttons;
  // Each button's picture is its position in ToolButtons(): the first entry gets image 0, the
  // second image 1. Inserting or moving an entry shifts all later ones, so the pictures in
  // Toolbar.png must follow the same order.
  int image = 0;
  for (const ButtonEntry& b : ToolButtons())
    buttons.push_back(ui::ToolButton{.id = b.id, .text = b.caption, .image = image++, .tip = b.tip});
  // The vector is moved from here and must not be read afterwards.
  toolbar.SetButtons(std::move(buttons));
  toolbar.SetImage("Control/Toolbar.png");
  toolbar.Hide();
}

// Called from OnInitDialog once the server configuration has been read; the controls already exist
// by then. Inserting at -1 appends, so the order of the calls fixes the column numbers that other
// code uses for its cells.
void CMainDialog::SetUpLists() {
  Item(IDC_TAB).SetItems({"书目记录", "作者规范"});
  for (int id : {IDC_BIB_FIELDS, IDC_AUTH_FIELDS}) {
    ui::Control& list = Item(id);
    // These become columns 0, 1 and 2, for the tag, the indicators and the content.
    list.InsertColumn(-1, ui::Column{"字段", 32});
    list.InsertColumn(-1, ui::Column{"指示符", 24});
    list.InsertColumn(-1, ui::Column{"字段内容", 460});
  }
  // The first two columns have width 0: each hit can carry its database and record id without
  // showing them, and the visible cells begin at column 2. The first entry is spelled std::pair
  // because the braced ones after it give the compiler no type to deduce.
  for (auto [caption, width] : {std::pair{"数据库", 0}, {"记录ID", 0}, {"序号", 36}, {"题名及责任者", 370},
                                {"出版及时间", 260}})
    Item(IDC_HITS).InsertColumn(-1, ui::Column{caption, width});
  // The widths 36 and 630 add up to 666, the same as the visible columns of the hit list, 36, 370
  // and 260.
  Item(IDC_AUTHORS).InsertColumn(-1, ui::Column{"序号", 36});
  Item(IDC_AUTHORS).InsertColumn(-1, ui::Column{"责任者", 630});
}

}  // namespace workstation
