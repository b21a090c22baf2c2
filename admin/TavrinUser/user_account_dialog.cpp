#include "user_account_dialog.h"

#include "common/pieces.h"
#include "common/plugin_result.h"
#include "common/user_rows.h"
#include "platform/fs/fs.h"
#include "platform/plugin/export.h"

using namespace account;

namespace {

common::FrameOptions AccountOptions() {
  common::FrameOptions options;
  options.section = "--TavrinUser";
  options.relayWhen = "1";
  options.hasCancelAnswer = false;
  options.fontControls = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,
                          1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023};
  return options;
}

// One control of the dialog, placed in dialog units. A limit of 0 means that no text limit is set.
struct ControlRow {
  ui::Kind kind;
  int id;
  int x, y, w, h;
  const char* text;
  uint32_t style;
  int limit;
};

using ui::Kind;
// The dialog is 268 units wide and the hidden controls start at x = 270, outside it. They still
// matter: the user type, work mode, cataloguing state and NII fields are held there and read back
// when the content is built. ui::kGroup marks the first radio button of each set, so the three
// sets must keep their order in the table.
const ControlRow kControlRows[] = {
    {Kind::GroupBox, 1001, 7, 5, 168, 174, "基本信息", 0, 0},
    {Kind::Static, 1002, 14, 20, 40, 10, "登录帐号", 0, 0},
    {Kind::Edit, IDC_ACCOUNT, 58, 18, 110, 12, "", 0, 10},
    {Kind::Static, 1004, 14, 36, 40, 10, "密码", 0, 0},
    {Kind::Edit, IDC_PASSWORD, 58, 34, 110, 12, "", ui::kPassword, 10},
    {Kind::Static, 1006, 14, 52, 40, 10, "重复密码", 0, 0},
    {Kind::Edit, IDC_REPEAT, 58, 50, 110, 12, "", ui::kPassword, 10},
    {Kind::Static, 1008, 14, 68, 40, 10, "姓名", 0, 0},
    {Kind::Edit, IDC_NAME, 58, 66, 110, 12, "", 0, 0},
    {Kind::Static, 1010, 14, 84, 40, 10, "单位全称", 0, 0},
    {Kind::Edit, IDC_UNIT_FULL, 58, 82, 110, 12, "", ui::kReadOnly, 50},
    {Kind::Static, 1012, 14, 100, 40, 10, "单位简称", 0, 0},
    {Kind::Edit, IDC_UNIT_SHORT, 58, 98, 110, 12, "", ui::kReadOnly, 0},
    {Kind::Static, 1014, 14, 116, 40, 10, "通讯地址", 0, 0},
    {Kind::Edit, IDC_ADDRESS, 58, 114, 110, 12, "", 0, 50},
    {Kind::Static, 1016, 14, 132, 40, 10, "电话", 0, 0},
    {Kind::Edit, IDC_TELEPHONE, 58, 130, 110, 12, "", 0, 30},
    {Kind::Static, 1018, 14, 148, 40, 10, "E-Mail", 0, 0},
    {Kind::Edit, IDC_EMAIL, 58, 146, 110, 12, "", 0, 50},
    {Kind::Static, 1020, 14, 164, 40, 10, "馆藏地点", 0, 0},
    {Kind::Edit, IDC_LOCATIONS, 58, 162, 110, 12, "", ui::kReadOnly, 0},
    {Kind::GroupBox, 1022, 182, 5, 78, 174, "权限", 0, 0},
    {Kind::CheckListBox, IDC_RIGHTS, 188, 18, 66, 154, "", 0, 0},
    {Kind::Button, ui::IDOK, 152, 186, 50, 14, "保存", ui::kDefaultButton, 0},
    {Kind::Button, ui::IDCANCEL, 210, 186, 50, 14, "退出", 0, 0},
    // Kept, never shown: the rest of the row.
    {Kind::GroupBox, 2013, 270, 5, 120, 60, "日本NII用户", 0, 0},
    {Kind::Static, 2014, 276, 18, 40, 10, "单位代码", 0, 0},
    {Kind::Edit, IDC_NII_CODE, 318, 16, 66, 12, "", 0, 0},
    {Kind::Static, 2015, 276, 32, 40, 10, "用户", 0, 0},
    {Kind::Edit, IDC_NII_USER, 318, 30, 66, 12, "", 0, 0},
    {Kind::Static, 2016, 276, 46, 40, 10, "密码", 0, 0},
    {Kind::Edit, IDC_NII_PASSWORD, 318, 44, 66, 12, "", ui::kPassword, 0},
    {Kind::GroupBox, 2017, 270, 70, 120, 44, "用户类型", 0, 0},
    {Kind::Radio, IDC_TYPE_ADMIN, 276, 82, 60, 10, "系统管理员", ui::kGroup, 0},
    {Kind::Radio, IDC_TYPE_TERLA, 276, 92, 60, 10, "TERLA用户", 0, 0},
    {Kind::Radio, IDC_TYPE_PUBLIC, 276, 102, 60, 10, "公共图书馆", 0, 0},
    {Kind::GroupBox, 2018, 270, 118, 120, 34, "工作界面", 0, 0},
    {Kind::Radio, IDC_MODE_TERLA, 276, 130, 60, 10, "TERLA用户", ui::kGroup, 0},
    {Kind::Radio, IDC_MODE_PUBLIC, 276, 140, 60, 10, "共公图书馆", 0, 0},
    {Kind::GroupBox, 2019, 270, 156, 120, 24, "编目状态", 0, 0},
    {Kind::Radio, IDC_CATALOGUING, 276, 166, 40, 10, "编目", ui::kGroup, 0},
    {Kind::Radio, IDC_TRAINING, 320, 166, 40, 10, "培训", 0, 0},
    {Kind::Static, 2020, 270, 186, 40, 10, "创建日期", 0, 0},
    {Kind::DateTimePicker, IDC_CREATED, 312, 184, 70, 12, "", 0, 0},
    {Kind::Static, 2021, 270, 200, 40, 10, "停止日期", 0, 0},
    {Kind::DateTimePicker, IDC_STOP_DATE, 312, 198, 70, 12, "", 0, 0},
};

// "YYYYMMDD" as a date; false for any other text.
bool ParseDate(const std::string& text, ui::Date& date) {
  if (text.size() != 8) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // The text is known to be eight digits by now, so std::stoi cannot throw. The date is written
  // even when the range test then fails, as for month 13 in "20231301"; callers may use it only
  // after true.
  date = ui::Date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2))};
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

}  // namespace

CUserAccountDialog::CUserAccountDialog()
    : CPluginDialogOf("CUserAccountDialog", "管理用户", ui::FromDialogUnits(0, 0, 268, 207), AccountOptions()) {
  AddAccountControls();
  SetIcon("Control/Tavrin.png");   // the program icon, resource 128
  On(IDC_ACCOUNT, ui::Notify::TextChanged, &CUserAccountDialog::CheckDuplicateUserName);
  for (int id : {IDC_PASSWORD, IDC_REPEAT, IDC_NAME, IDC_UNIT_FULL, IDC_UNIT_SHORT, IDC_ADDRESS, IDC_TELEPHONE,
                 IDC_EMAIL, IDC_LOCATIONS, IDC_NII_CODE, IDC_NII_USER, IDC_NII_PASSWORD})
    On(id, ui::Notify::TextChanged, &CUserAccountDialog::BuildAccountContent);
  for (int id : {IDC_CATALOGUING, IDC_TRAINING, IDC_TYPE_ADMIN, IDC_TYPE_TERLA, IDC_TYPE_PUBLIC})
    On(id, ui::Notify::Clicked, &CUserAccountDialog::BuildAccountContent);
  for (int id : {IDC_CREATED, IDC_STOP_DATE}) On(id, ui::Notify::DatePicked, &CUserAccountDialog::BuildAccountContent);
  On(IDC_RIGHTS, ui::Notify::SelChanged, &CUserAccountDialog::BuildAccountContent);
  On(IDC_RIGHTS, ui::Notify::ItemChecked, &CUserAccountDialog::BuildAccountContent);
}

void CUserAccountDialog::AddAccountControls() {
  for (const ControlRow& s : kControlRows) {
    ui::Control& c = Add(s.kind, s.id, ui::FromDialogUnits(s.x, s.y, s.w, s.h), s.text, s.style);
    if (s.limit > 0) c.SetLimit(s.limit);
    // Ids from 2000 on are the part of the row that is kept but not shown.
    if (s.id >= 2000) c.Hide();
  }
  // The rights can be seen but not ticked by the user; FillControls still sets the ticks from the
  // row.
  EnableItem(IDC_RIGHTS, false);
}

void CUserAccountDialog::OnSetUp() {
  // The labels come first: FillControls and ControlsFlags both loop over the items of this list,
  // and with an empty one every right would be lost from the flags.
  for (const std::string& label : common::RightLabels()) Item(IDC_RIGHTS).AddItem(label);
  result = common::DoneAnswer("未修改");
  // A base of full length is laid down before the file is read, so the comparison has valid fields
  // even when ReadUserFile returns early.
  contentRead_.assign(kContentFields, std::string());
  contentRead_[kVekid] = OwnVekid();
  ReadUserFile();
  // Needed when there was no usable file: ControlsFlags never gives an empty text, so an empty
  // base would make the untouched dialog look changed. After a successful read it repeats what
  // FillControls has set.
  contentRead_[kUserFlags] = ControlsFlags();
  CollectOtherUserNames();
  EnableItem(ui::IDOK, false);
}

void CUserAccountDialog::ReadUserFile() {
  auto row = common::ReadUserFile(AppDir(), common::UserFilePath(AppDir(), OwnVekid()), true);
  // No file, or one that does not decode into the own row: every field
  // stays empty.
  if (!row || common::PieceOr(*row, common::kColumnSep, common::kRowVekid) != OwnVekid()) return;
  account::Content content = ContentOfRow(*row);
  FillControls(common::PieceOr(*row, common::kColumnSep, common::kRowUsername), content);
}

// Serves both the first fill from the local file and the refill after a save. Content must hold
// all kContentFields fields, since they are indexed without a check.
void CUserAccountDialog::FillControls(const std::string& accountName, const account::Content& content) {
  accountRead_ = accountName;
  // Set before ControlsFlags is called at the end, which falls back on it for the user type.
  flagsRead_ = content[kUserFlags];
  SetItemText(IDC_ACCOUNT, accountName);
  SetItemText(IDC_PASSWORD, content[kPassword]);
  SetItemText(IDC_REPEAT, content[kPassword]);
  const std::pair<int, ContentField> edits[] = {
      {IDC_NAME, kDisplayName}, {IDC_UNIT_FULL, kUnitFullName}, {IDC_UNIT_SHORT, kUnitShortName},
      {IDC_ADDRESS, kAddress}, {IDC_TELEPHONE, kTelephone},    {IDC_EMAIL, kEmail},
      {IDC_LOCATIONS, kLocations}, {IDC_NII_CODE, kNiiCode},   {IDC_NII_USER, kNiiUser},
      {IDC_NII_PASSWORD, kNiiPassword}};
  for (const auto& [id, field] : edits) SetItemText(id, content[field]);
  const std::string& flags = content[kUserFlags];
  // A type other than S, C or P leaves all three buttons unticked; ControlsFlags then keeps the
  // character as read.
  char type = common::FlagAt(flags, common::kFlagUserType);
  CheckItem(IDC_TYPE_ADMIN, type == 'S');
  CheckItem(IDC_TYPE_TERLA, type == 'C');
  CheckItem(IDC_TYPE_PUBLIC, type == 'P');
  // Anything but 'C' is shown as the public library mode, and below anything but 'Y' as training.
  bool terla = common::FlagAt(flags, common::kFlagWorkMode) == 'C';
  CheckItem(IDC_MODE_TERLA, terla);
  CheckItem(IDC_MODE_PUBLIC, !terla);
  bool cataloguing = common::FlagAt(flags, common::kFlagProduction) == 'Y';
  CheckItem(IDC_CATALOGUING, cataloguing);
  CheckItem(IDC_TRAINING, !cataloguing);
  // Item i stands for the right kRightSearch + i, so the labels must be in the order of the
  // rights.
  for (int i = 0; i < Item(IDC_RIGHTS).ItemCount(); ++i)
    Item(IDC_RIGHTS).SetItemChecked(i, common::HasRight(flags, common::kRightSearch + i));
  // A date that cannot be parsed leaves its picker as it was; the text itself survives in
  // contentRead_.
  ui::Date date;
  if (ParseDate(content[kCreated], date)) Item(IDC_CREATED).SetDate(date);
  if (ParseDate(content[kStopDate], date)) Item(IDC_STOP_DATE).SetDate(date);
  // The dates stand in the content as read; the pickers only show them.
  contentRead_ = content;
  // The flags are rebuilt from the controls instead of kept as read, because ControlsContent
  // rebuilds them in the same way. A row whose work mode is blank, for example, gives 'P' on both
  // sides and does not count as a change.
  contentRead_[kUserFlags] = ControlsFlags();
}

// Builds the flags by position: user type, work mode, cataloguing, then one character for each
// right. "SCYYN" is an administrator in the TERLA mode, cataloguing, with the first right and
// without the second.
std::string CUserAccountDialog::ControlsFlags() const {
  std::string flags;
  char type = common::FlagAt(flagsRead_, common::kFlagUserType);
  if (IsChecked(IDC_TYPE_ADMIN)) type = 'S';
  else if (IsChecked(IDC_TYPE_TERLA)) type = 'C';
  else if (IsChecked(IDC_TYPE_PUBLIC)) type = 'P';
  // A blank holds the place of a missing type; without it every later flag would move one position
  // forward.
  flags.push_back(type == '\0' ? ' ' : type);
  flags.push_back(IsChecked(IDC_MODE_TERLA) ? 'C' : 'P');
  flags.push_back(IsChecked(IDC_CATALOGUING) ? 'Y' : 'N');
  for (int i = 0; i < Item(IDC_RIGHTS).ItemCount(); ++i) flags.push_back(Item(IDC_RIGHTS).ItemChecked(i) ? 'Y' : 'N');
  return flags;
}

account::Content CUserAccountDialog::ControlsContent() const {
  // Starting from the base carries over every field that no control supplies. The two dates are
  // among them, so a date picked in the dialog does not reach the content.
  account::Content c = contentRead_;
  c[kPassword] = GetItemText(IDC_PASSWORD);
  c[kNiiCode] = GetItemText(IDC_NII_CODE);
  c[kNiiUser] = GetItemText(IDC_NII_USER);
  c[kNiiPassword] = GetItemText(IDC_NII_PASSWORD);
  c[kUserFlags] = ControlsFlags();
  c[kLocations] = GetItemText(IDC_LOCATIONS);
  c[kDisplayName] = GetItemText(IDC_NAME);
  c[kUnitFullName] = GetItemText(IDC_UNIT_FULL);
  c[kUnitShortName] = GetItemText(IDC_UNIT_SHORT);
  c[kAddress] = GetItemText(IDC_ADDRESS);
  c[kTelephone] = GetItemText(IDC_TELEPHONE);
  c[kEmail] = GetItemText(IDC_EMAIL);
  c[kVekid] = OwnVekid();
  return c;
}

// Knows only users who have a file in this folder, which is why SaveAccount also asks the server
// before a rename.
void CUserAccountDialog::CollectOtherUserNames() {
  otherNames_.clear();
  std::string folder = fs::Join(AppDir(), "User");
  for (const fs::Entry& e : fs::List(folder, "User*.txt")) {
    if (e.directory) continue;
    auto row = common::ReadUserFile(AppDir(), fs::Join(folder, e.name), false);
    if (!row) continue;
    // The own file is recognised by the vekid inside the row, not by its file name; otherwise the
    // user's own name would count as taken.
    if (common::PieceOr(*row, common::kColumnSep, common::kRowVekid) == OwnVekid()) continue;
    otherNames_.push_back(common::PieceOr(*row, common::kColumnSep, common::kRowUsername));
  }
}

bool CUserAccountDialog::UsedByAnotherUser(const std::string& name) const {
  for (const std::string& other : otherNames_)
    if (other == name) return true;
  return false;
}

// Returns without calling BuildAccountContent when the name is taken, since that would switch Save
// on again. A later change to another field can still do so, and SaveAccount therefore repeats the
// test.
void CUserAccountDialog::CheckDuplicateUserName() {
  if (UsedByAnotherUser(GetItemText(IDC_ACCOUNT))) {
    EnableItem(ui::IDOK, false);
    ui::MessageBox(this, "用户名已有人使用！", "操作提示", ui::MB_ICONWARNING);
    return;
  }
  BuildAccountContent();
}

void CUserAccountDialog::BuildAccountContent() {
  // Putting an old value back switches Save off again. The repeated password is not part of the
  // content, so changing it alone does not enable Save; SaveAccount compares it with the password.
  bool changed = GetItemText(IDC_ACCOUNT) != accountRead_ || ControlsContent() != contentRead_;
  EnableItem(ui::IDOK, false);
  EnableItem(ui::IDOK, changed);
}

TAVRIN_PLUGIN_EXPORT(TavrinUser, common::RunPluginDialog<CUserAccountDialog>)
