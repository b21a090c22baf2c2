#include "workstation/app/main_dialog.h"

#include "common/pieces.h"
#include "platform/fs/fs.h"
#include "workstation/app/main_ids.h"
#include "workstation/dialogs/about_dialog.h"
#include "workstation/dialogs/link_dialog.h"

namespace workstation {

const char* CMainDialog::ProductCaption() { return "Tavrin TERLA日文联机编目系统  "; }

CMainDialog::CMainDialog(std::vector<std::string> arguments)
    : ui::Dialog("CMainDialog", ProductCaption(), ui::Rect{0, 0, 598, 278}), arguments_(std::move(arguments)) {
  using ui::Kind;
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
  Add(Kind::ListView, IDC_EDITBOOKS, ui::Rect{}, "", ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect);
  Add(Kind::ListView, IDC_EDITAUTHOR, ui::Rect{}, "", ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect);
  Add(Kind::Edit, IDC_EDIT1010, ui::Rect{}, "", ui::kMultiLine | ui::kReadOnly | ui::kVScroll);
  Add(Kind::Edit, IDC_EDIT1011, ui::Rect{}, "", ui::kMultiLine | ui::kReadOnly | ui::kVScroll);
  Add(Kind::Static, IDC_LABEL1012, ui::Rect{});
  Add(Kind::Edit, IDC_CLASSNUMBER, ui::Rect{});
  Add(Kind::ComboBox, IDC_EDITION, ui::Rect{}, "", ui::kDropList);
  Add(Kind::Static, IDC_LABEL1015, ui::Rect{});
  Add(Kind::ComboBox, IDC_TAG686, ui::Rect{}, "", ui::kDropList);
  Add(Kind::Static, IDC_LABEL1017, ui::Rect{});
  Add(Kind::ComboBox, IDC_LOANMODE, ui::Rect{}, "", ui::kDropList);
  Add(Kind::CheckBox, IDC_TOOLTIPSWITCH, ui::Rect{}, "界面注释");
  Add(Kind::Static, IDC_NEWMESSAGE, ui::Rect{}, "留言").SetColours(0x0000FF);
  Add(Kind::Static, IDC_LABEL1021, ui::Rect{});
  Add(Kind::ListView, IDC_LISTBOOKS, ui::Rect{}, "", ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect);
  Add(Kind::ListView, IDC_LISTAUTHOR, ui::Rect{}, "", ui::kFullRowSelect | ui::kGridLines | ui::kSingleSelect);
  Add(Kind::Tab, IDC_TAB, ui::Rect{});
  Add(Kind::Static, IDC_PANE_STATEMENT, ui::Rect{}, "", ui::kSunken);
  Add(Kind::Static, IDC_PANE_STATE, ui::Rect{}, "", ui::kSunken);
  Add(Kind::Static, IDC_PANE_PROGRESS, ui::Rect{}, "", ui::kSunken);
  Add(Kind::Button, ui::IDCANCEL, ui::Rect{}, "取消").Hide();

  On(IDC_LOGIN, ui::Notify::Clicked, &CMainDialog::OnLogin);
  OnCommand(ID_EXIT_COMMAND, &CMainDialog::OnExit);
  OnCommand(ID_EXIT_BUTTON, &CMainDialog::OnExit);
  On(IDM_ABOUTBOX, ui::Notify::SysCommand, &CMainDialog::OnAboutBox);
  OnMessage(ui::WM_HOST_NOTIFY, &CMainDialog::OnHostNotify);
}

CMainDialog::~CMainDialog() = default;

bool CMainDialog::OnInitDialog() {
  AddSystemMenuItem(IDM_ABOUTBOX, "关于 Tavrin(&A)...");
  SetIcon("Control/Tavrin.png");
  appDir = fs::CurrentDirectory();

  auto config = common::ReadServerConfig(appDir);
  if (!config) {
    CLinkDialog link;
    link.appDir = appDir;
    link.title = "系统配置文件";
    link.message =
        "    没有找到系统配置文件，请到本系统网站上下载系统压缩包，解压后重新配置使用。\r\n\r\n"
        "    本系统网站地址如下：";
    link.DoModal();
    EndDialog(ui::IDCANCEL);
    return true;
  }
  servers = *config;

  screenSize = 0;
  Item(IDC_TAB).SetItems({"书目记录", "作者规范"});
  for (int id : {IDC_EDITBOOKS, IDC_EDITAUTHOR}) {
    ui::Control& list = Item(id);
    list.InsertColumn(-1, ui::Column{"字段", 32});
    list.InsertColumn(-1, ui::Column{"指示符", 24});
    list.InsertColumn(-1, ui::Column{"字段内容", 460});
  }
  for (auto [caption, width] : {std::pair{"数据库", 0}, {"记录ID", 0}, {"序号", 36}, {"题名及责任者", 370},
                                {"出版及时间", 260}})
    Item(IDC_LISTBOOKS).InsertColumn(-1, ui::Column{caption, width});
  Item(IDC_LISTAUTHOR).InsertColumn(-1, ui::Column{"序号", 36});
  Item(IDC_LISTAUTHOR).InsertColumn(-1, ui::Column{"责任者", 630});
  bytesPerRow = 70;

  MoveWindow(ui::Rect{0, 0, 598, 278});
  for (int id : {IDC_FILENAME, IDC_PIECES, IDC_FILES, IDC_SEPARATOR, IDC_EDITBOOKS, IDC_EDIT1010, IDC_LISTBOOKS,
                 IDC_EDITAUTHOR, IDC_EDIT1011, IDC_LISTAUTHOR})
    Item(id).Hide();
  for (int id = IDC_LABEL1012; id <= IDC_LABEL1021; ++id) Item(id).Hide();
  for (int id = IDC_TAB; id <= IDC_PANE_PROGRESS; ++id) Item(id).Hide();

  // The NII detail text of the last search never outlives a run.
  fs::WriteFile(fs::Join(appDir, "Storage/Nii-Text.txt"), "");
  fs::SetOwnerOnly(fs::Join(appDir, "Storage/Nii-Text.txt"));

  ui::Control& tip = Add(ui::Kind::Tooltip, IDC_MAIN_TOOLTIP, ui::Rect{}, "", ui::kBalloon);
  tip.SetColours(0xDFFFFF, 0x708080);
  tip.AddTip(IDC_TAB,
             "<b><ct=0x0000FF>“书目/责任者”选择标签</b><br><ct=0x00AA00><hr=100%></ct><br>1. "
             "检中书目记录详细信息。<br><ct=0x00AA00><hr=100%></ct><br>2. 本书目相关责任者规范信息。");
  tip.AddTip(IDC_PANE_STATE,
             "<b><ct=0x0000FF>运行状态</b><br><ct=0x00AA00><hr=100%></ct><br>1. 。<br><ct=0x00AA00><hr=100%></ct><br>2. 。");
  tip.AddTip(IDC_PANE_PROGRESS,
             "<b><ct=0x0000FF>运行内容</b><br><ct=0x00AA00><hr=100%></ct><br>1. 。<br><ct=0x00AA00><hr=100%></ct><br>2. 。");

  fs::RemoveFile(fs::Join(appDir, "Storage/QRN.txt"));

  if (AcceptRestart()) {
    restarted = true;
    SendMessage(ui::WM_HOST_NOTIFY, HN_PHASE, PHASE_LOGIN_DONE);
    return true;
  }
  SetTimer(IDT_START_WORK, 1);
  return true;
}

void CMainDialog::OnTimer(int id) {
  if (id != IDT_START_WORK) return;
  KillTimer(IDT_START_WORK);
  LayOutLoginScreen();
}

void CMainDialog::LayOutLoginScreen() {
  MoveWindow(ui::Rect{0, 0, 604, 282});
  CenterWindow();
  Item(IDC_BACKGROUND).Move(ui::Rect{0, 0, 604, 282});
  Item(IDC_USERNAME).Move(ui::Rect{74, 214, 72, 18});
  Item(IDC_PASSWORD).Move(ui::Rect{190, 214, 86, 18});
  Item(IDC_LOGIN).Move(ui::Rect{280, 212, 46, 22});
  for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_LOGIN}) Item(id).Show();
  Item(IDC_FILES).Move(ui::Rect{20, 212, 96, 22});
  Item(IDC_PIECES).Move(ui::Rect{120, 212, 96, 22});
  Item(IDC_FILENAME).Move(ui::Rect{220, 212, 260, 22});
  for (int id : {IDC_FILES, IDC_PIECES, IDC_FILENAME}) Item(id).Hide();
  Item(IDC_LOGIN).SetFont(ui::Font{"宋体", 14, true});
  SetFocus(IDC_USERNAME);
}

bool CMainDialog::PreTranslateMessage(const ui::Message& message) {
  if (IsChecked(IDC_TOOLTIPSWITCH))
    if (ui::Control* tip = Find(IDC_MAIN_TOOLTIP)) tip->Relay();
  return false;
}

void CMainDialog::OnExit() { EndDialog(ui::IDOK); }

void CMainDialog::OnAboutBox() {
  CAboutDialog about(appDir);
  about.DoModal();
}

}  // namespace workstation
