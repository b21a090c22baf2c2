/*
 * Lays out the settings dialog from one table and fills the combo boxes whose choices are fixed in
 * code. AddSettingsControls creates a control for each row, then pairs spins with edits and sets
 * items by id, so the table has to be walked first. SettingsControlIds reads the same table, which
 * keeps the id list in step when a row is added. A coded item carries its code behind a run of
 * blanks in the item text itself, and the data exchange reads and looks up that whole text.
 */
#include "settings_controls.h"

#include <algorithm>

#include "settings_ids.h"

namespace system_settings {

// CodedItem("ID", 31, "_ID=") gives ID, 31 spaces and _ID= as one string. blanks must not be
// negative: it is converted to the unsigned length of a std::string, so -1 would ask for an
// impossible size.
std::string CodedItem(const std::string& text, int blanks, const std::string& code) {
  return text + std::string(blanks, ' ') + code;
}

namespace {

using ui::Kind;

// Rows are initialised by position, so the member order must match kControlRows. The id also fixes
// the page, because kPages shows and hides controls by id range: a row for page 4 needs an id from
// 1501 to 1521, and one outside the ranges would not be switched with the tabs.
struct ControlRow {
  Kind kind;
  int id;
  int x, y, w, h;
  const char* text;
  uint32_t style;
};

// Dialog units of the resource. Page controls stand inside the tab's client
// area; every page shares it. The radios of a group follow one another, as
// the toolkit forms a group only of neighbouring radios.
const ControlRow kControlRows[] = {
    {Kind::Tab, IDC_PAGES, 7, 7, 286, 156, "", 0},
    {Kind::Button, IDC_SAVE, 178, 170, 50, 14, "保存", 0},
    {Kind::Button, ui::IDCANCEL, 236, 170, 50, 14, "退出", 0},
    // 0 控制信息
    {Kind::GroupBox, 1101, 16, 26, 128, 40, "界面字号", 0},
    {Kind::Radio, 1102, 24, 44, 24, 10, "小", ui::kGroup},
    {Kind::Radio, 1103, 52, 44, 24, 10, "中", 0},
    {Kind::Radio, 1104, 80, 44, 24, 10, "大", 0},
    {Kind::Radio, 1105, 108, 44, 32, 10, "超大", 0},
    {Kind::GroupBox, 1106, 16, 72, 128, 52, "执行控制", 0},
    {Kind::Static, 1107, 24, 88, 60, 10, "保存检索词条数", 0},
    {Kind::Edit, 1108, 86, 86, 34, 12, "", 0},
    {Kind::UpDown, 1109, 120, 86, 10, 12, "", ui::kWrapAround},
    {Kind::Static, 1110, 24, 106, 60, 10, "返回记录数", 0},
    {Kind::Edit, 1111, 86, 104, 34, 12, "", 0},
    {Kind::UpDown, 1112, 120, 104, 10, 12, "", ui::kWrapAround},
    {Kind::GroupBox, 1113, 152, 26, 132, 40, "馆藏控制", 0},
    {Kind::Static, 1114, 160, 44, 36, 10, "馆藏地点", 0},
    {Kind::ComboBox, 1115, 198, 42, 80, 14, "", ui::kDropDown},
    // 1 保存文件
    {Kind::GroupBox, 1201, 16, 26, 268, 112, "保存记录文件", 0},
    {Kind::Radio, 1202, 24, 42, 60, 10, "本地库", ui::kGroup},
    {Kind::Radio, 1205, 24, 76, 60, 10, "ISO文件", 0},
    {Kind::Edit, 1203, 24, 56, 206, 12, "", 0},
    {Kind::Button, 1204, 234, 55, 42, 14, "浏览", 0},
    {Kind::Static, 1206, 24, 94, 22, 10, "书目", 0},
    {Kind::Edit, 1207, 48, 92, 182, 12, "", 0},
    {Kind::Button, 1208, 234, 91, 42, 14, "浏览", 0},
    {Kind::Static, 1209, 24, 114, 22, 10, "规范", 0},
    {Kind::Edit, 1210, 48, 112, 182, 12, "", 0},
    {Kind::Button, 1211, 234, 111, 42, 14, "浏览", 0},
    // 2 检索初始
    {Kind::GroupBox, 1301, 16, 26, 268, 112, "检索初始值", 0},
    {Kind::ComboBox, 1302, 24, 42, 120, 14, "", ui::kDropDown},
    {Kind::ComboBox, 1303, 150, 42, 126, 14, "", ui::kDropDown},
    {Kind::Separator, 1304, 24, 62, 252, 2, "", 0},
    {Kind::ComboBox, 1308, 24, 70, 60, 14, "", ui::kDropDown},
    {Kind::ComboBox, 1305, 90, 70, 186, 14, "", ui::kDropDown},
    {Kind::ComboBox, 1309, 24, 90, 60, 14, "", ui::kDropDown},
    {Kind::ComboBox, 1306, 90, 90, 186, 14, "", ui::kDropDown},
    {Kind::ComboBox, 1310, 24, 110, 60, 14, "", ui::kDropDown},
    {Kind::ComboBox, 1307, 90, 110, 186, 14, "", ui::kDropDown},
    // 3 代理服务
    {Kind::GroupBox, 1401, 16, 26, 268, 112, "代理服务器", 0},
    {Kind::CheckBox, 1402, 24, 40, 80, 10, "通过代理访问", 0},
    {Kind::Static, 1403, 24, 58, 30, 10, "IP地址", 0},
    {Kind::Edit, 1404, 56, 56, 110, 12, "", 0},
    {Kind::Static, 1405, 176, 58, 20, 10, "端口", 0},
    {Kind::Edit, 1406, 198, 56, 50, 12, "", 0},
    {Kind::Separator, 1407, 24, 76, 252, 2, "", 0},
    {Kind::CheckBox, 1408, 24, 84, 80, 10, "使用用户密码", 0},
    {Kind::Static, 1409, 24, 102, 30, 10, "用户", 0},
    {Kind::Edit, 1410, 56, 100, 80, 12, "", 0},
    {Kind::Static, 1411, 146, 102, 24, 10, "密码", 0},
    {Kind::Edit, 1412, 172, 100, 80, 12, "", ui::kPassword},
    // 4 本馆字段
    {Kind::GroupBox, 1501, 16, 26, 268, 30, "记录控制号", 0},
    {Kind::CheckBox, 1502, 24, 40, 40, 10, "专著", 0},
    {Kind::Edit, 1503, 66, 38, 40, 12, "", 0},
    {Kind::CheckBox, 1504, 120, 40, 60, 10, "连续出版物", 0},
    {Kind::Edit, 1505, 182, 38, 40, 12, "", 0},
    {Kind::GroupBox, 1506, 16, 60, 268, 30, "分类号", 0},
    {Kind::CheckBox, 1507, 24, 74, 50, 10, "录入 字段", 0},
    {Kind::Edit, 1508, 76, 72, 30, 12, "", 0},
    {Kind::Static, 1509, 112, 74, 28, 10, "子字段", 0},
    {Kind::Edit, 1510, 142, 72, 20, 12, "", 0},
    {Kind::Static, 1511, 168, 74, 20, 10, "版本", 0},
    {Kind::ComboBox, 1512, 190, 72, 86, 14, "", ui::kDropDown},
    {Kind::GroupBox, 1513, 16, 94, 268, 46, "馆藏信息", 0},
    {Kind::CheckBox, 1514, 24, 106, 62, 10, "自动生成  字段", 0},
    {Kind::Edit, 1515, 88, 104, 30, 12, "", 0},
    {Kind::Static, 1516, 124, 106, 28, 10, "子字段", 0},
    {Kind::Edit, 1517, 154, 104, 20, 12, "", 0},
    {Kind::Static, 1518, 180, 106, 28, 10, "馆代码", 0},
    {Kind::Edit, 1519, 210, 104, 66, 12, "", 0},
    {Kind::Static, 1520, 24, 124, 28, 10, "初始值", 0},
    {Kind::Edit, 1521, 54, 122, 222, 12, "", 0},
    // 5 联合字段
    {Kind::GroupBox, 1601, 16, 26, 268, 62, "向NII提供分类号来源", 0},
    {Kind::Radio, 1602, 24, 42, 50, 10, "国内类号", ui::kGroup},
    {Kind::Radio, 1608, 24, 66, 50, 10, "NII类号", 0},
    {Kind::Static, 1603, 80, 42, 20, 10, "字段", 0},
    {Kind::Edit, 1604, 102, 40, 30, 12, "", 0},
    {Kind::Static, 1605, 140, 42, 28, 10, "子字段", 0},
    {Kind::Edit, 1606, 170, 40, 20, 12, "", 0},
    {Kind::Separator, 1607, 24, 58, 252, 2, "", 0},
    {Kind::Static, 1609, 80, 66, 20, 10, "字段", 0},
    {Kind::Edit, 1610, 102, 64, 30, 12, "", 0},
    {Kind::Static, 1611, 140, 66, 28, 10, "子字段", 0},
    {Kind::Edit, 1612, 170, 64, 20, 12, "", 0},
    {Kind::GroupBox, 1613, 16, 94, 268, 44, "TERLA馆际互借", 0},
    {Kind::Static, 1614, 24, 112, 30, 10, "馆代码", 0},
    {Kind::Edit, 1615, 56, 110, 70, 12, "", 0},
    {Kind::Static, 1616, 132, 112, 36, 10, "互借方式", 0},
    {Kind::ComboBox, 1617, 170, 110, 106, 14, "", ui::kDropDown},
};

// Pairs texts, codes and blanks by index, so a new search key needs an entry at the same place in
// all three, a larger array size and a higher loop bound.
std::vector<std::string> SearchKeys(const std::array<int, 7>& blanks) {
  const char* texts[] = {"ISBN", "ISSN", "题名", "作者", "出版社", "出版地", "出版时间"};
  const char* codes[] = {"_ISBNKEY=", "_ISSNKEY=", "_TITLEKEY=", "_AUTHKEY=", "_PUBLKEY=", "_PUBPKEY=", "_YEARKEY="};
  std::vector<std::string> items;
  for (int i = 0; i < 7; ++i) items.push_back(CodedItem(texts[i], blanks[i], codes[i]));
  return items;
}

}  // namespace

// The controls must exist before Item is called with their ids, hence the table loop comes first.
void AddSettingsControls(ui::Dialog& d) {
  for (const ControlRow& s : kControlRows) d.Add(s.kind, s.id, ui::FromDialogUnits(s.x, s.y, s.w, s.h), s.text, s.style);
  // The pairing is used in both directions: OnSpinEditTyped asks the spin for its buddy to read
  // the typed number, while kSpins names the same pair for reading the file. Both places must
  // agree.
  d.Item(1109).SetBuddy(1108);
  d.Item(1112).SetBuddy(1111);
  // The padding is part of the item. SetComboText looks up a text that the stored value and
  // settings::kDialogBlanks produce, so a blank count changed here alone can leave a stored choice
  // without its item.
  d.Item(1302).SetItems({CodedItem("BOOK", 25, "_BOOK_BOOK"), CodedItem("SERIAL", 25, "_SERIAL_SERIAL"),
                         CodedItem("BOOK(S)", 25, "_JPMARC_BOOK"), CodedItem("SERIAL(S)", 25, "_JPMARCS_SERIAL"),
                         CodedItem("TRCMARC", 25, "_TRCMARC_BOOK")});
  std::vector<std::string> first = SearchKeys({27, 27, 27, 27, 23, 23, 19});
  // ID is offered in the first search key combo and not in the three that follow the AND/OR boxes,
  // so it is appended here instead of standing in SearchKeys.
  first.push_back(CodedItem("ID", 31, "_ID="));
  d.Item(1303).SetItems(first);
  // The counts differ from combo to combo and are not interchangeable: the title key has 27 blanks
  // in 1303, 28 in 1305, 27 in 1306 and 26 in 1307.
  d.Item(1305).SetItems(SearchKeys({27, 27, 28, 28, 24, 24, 20}));
  d.Item(1306).SetItems(SearchKeys({26, 26, 27, 27, 23, 23, 19}));
  d.Item(1307).SetItems(SearchKeys({26, 26, 26, 26, 22, 22, 18}));
  for (int id : {1308, 1309, 1310}) d.Item(id).SetItems({"AND", "OR", "AND-NOT"});
  // A sorted combo box: its items stand in byte order.
  std::vector<std::string> loans = {CodedItem("不提供", 30, "_0"),   CodedItem("返回式", 30, "_1"),
                                    CodedItem("文献传送", 26, "_2"), CodedItem("电子传递", 26, "_3"),
                                    CodedItem("订购中", 30, "_4"),   CodedItem("注销", 34, "_9")};
  // The text decides the order, not the code: with UTF-8 literals the codes come out as _0, _2,
  // _9, _3, _4, _1. This does no harm to the setting, since the exchange works with the item's
  // text and not with its index.
  std::sort(loans.begin(), loans.end());
  d.Item(1617).SetItems(loans);
}

std::vector<int> SettingsControlIds() {
  std::vector<int> ids;
  // Keeps the table's order and leaves out the exit button, so neither the layout file nor the
  // font setting reaches that control through this list. The tab and the save button are included.
  for (const ControlRow& s : kControlRows)
    if (s.id != ui::IDCANCEL) ids.push_back(s.id);
  return ids;
}

}  // namespace system_settings
