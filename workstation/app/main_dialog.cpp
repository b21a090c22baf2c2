/*
 * Takes the program from start to workspace and back. The constructor builds the controls and the
 * three parts, which all work on the one state_. OnInitDialog then reads the server configuration
 * and either accepts a restart or sets a timer that lays out the login screen. The login screen is
 * given a callback that starts the worker, and from there phase messages to OnHostNotify drive the
 * flow: login done finishes the start-up and enters the workspace, work ended shows the login
 * again.
 */
#include "workstation/app/main_dialog.h"

#include "common/contracts/host_notify.h"
#include "platform/fs/fs.h"
#include "workstation/core/main_ids.h"
#include "workstation/dialogs/about_dialog.h"
#include "workstation/dialogs/link_dialog.h"
#include "workstation/login/login_screen.h"
#include "workstation/session/finish_startup.h"
#include "workstation/session/restart_handover.h"
#include "workstation/session/startup_worker.h"
#include "workstation/workspace/workspace.h"

namespace workstation {

using contracts::HN_PHASE;
using contracts::HN_STATUS_TEXT;
using contracts::PHASE_LOGIN_DONE;
using contracts::PHASE_WORK_ENDED;

// The two blanks at the end separate the caption from the user's name, which OnStartupDone
// appends.
const char* CMainDialog::ProductCaption() { return "Tavrin TERLA日文联机编目系统  "; }

// start is moved into start_, so the body must read start_ and not the emptied parameter.
CMainDialog::CMainDialog(StartOptions start)
    : ui::Dialog("CMainDialog", ProductCaption(), ui::Rect{0, 0, 598, 278}), start_(std::move(start)) {
  state_.folder = start_.folder;
  AddControls();
  // The callback looks up startup_ when it is called, not now. The worker is created two lines
  // further down, so calling it before then would go through a null pointer.
  login_ = std::make_unique<LoginScreen>(*this, state_, [this] { startup_->Start(); });
  workspace_ = std::make_unique<Workspace>(*this, state_);
  startup_ = std::make_unique<StartupWorker>(*this, state_);
  state_.commands.Handle(ID_EXIT_COMMAND, [this] { OnExit(); });
  On(IDM_ABOUTBOX, ui::Notify::SysCommand, &CMainDialog::OnAboutBox);
  OnMessage(ui::WM_HOST_NOTIFY, &CMainDialog::OnHostNotify);
}

RecordDocuments& CMainDialog::records() { return workspace_->records(); }

CMainDialog::~CMainDialog() {
  // The worker's thread ends (cancelled) before the parts and controls go.
  startup_.reset();
}

bool CMainDialog::OnInitDialog() {
  AddSystemMenuItem(IDM_ABOUTBOX, "关于 Tavrin(&A)...");
  SetIcon("Control/Tavrin.png");

  // Without a configuration the user gets a message with a link, and the dialog ends. Returning
  // here also skips the timer, so no login screen is laid out.
  auto config = common::ReadServerConfig(state_.folder.path());
  if (!config) {
    CLinkDialog link;
    link.appDir = state_.folder.path();
    link.title = "系统配置文件";
    link.message =
        "    没有找到系统配置文件，请到本系统网站上下载系统压缩包，解压后重新配置使用。\r\n\r\n"
        "    本系统网站地址如下：";
    link.DoModal();
    EndDialog(ui::IDCANCEL);
    return true;
  }
  state_.servers = *config;

  state_.settings.screenSize = 0;
  SetUpLists();

  MoveWindow(ui::Rect{0, 0, 598, 278});
  for (int id : {IDC_FILENAME, IDC_PIECES, IDC_FILES, IDC_SEPARATOR, IDC_BIB_FIELDS, IDC_BIB_WARNINGS, IDC_HITS,
                 IDC_AUTH_FIELDS, IDC_AUTH_WARNINGS, IDC_AUTHORS})
    Item(id).Hide();
  // These two loops run over id numbers, so the ids must stay consecutive in main_ids.h and each
  // needs a control. A new id placed inside a range is hidden at the start as well.
  for (int id = IDC_CLASS_LABEL; id <= IDC_HIT_COUNT; ++id) Item(id).Hide();
  for (int id = IDC_TAB; id <= IDC_PANE_PROGRESS; ++id) Item(id).Hide();

  // The NII detail text of the last search never outlives a run.
  std::string niiText = state_.folder.File("Storage/Nii-Text.txt");
  // Written first, so that there is a file whose access can then be limited to the owner.
  fs::WriteFile(niiText, "");
  fs::SetOwnerOnly(niiText);

  // Created here and not in AddControls, so it doesn't exist before this point.
  // PreTranslateMessage therefore looks it up with Find and checks the result.
  ui::Control& tip = Add(ui::Kind::Tooltip, IDC_MAIN_TOOLTIP, ui::Rect{}, "", ui::kBalloon);
  tip.SetColours(0xDFFFFF, 0x708080);
  tip.AddTip(IDC_TAB,
             "<b><ct=0x0000FF>“书目/责任者”选择标签</b><br><ct=0x00AA00><hr=100%></ct><br>1. "
             "检中书目记录详细信息。<br><ct=0x00AA00><hr=100%></ct><br>2. 本书目相关责任者规范信息。");
  tip.AddTip(IDC_PANE_STATE,
             "<b><ct=0x0000FF>运行状态</b><br><ct=0x00AA00><hr=100%></ct><br>1. 。<br><ct=0x00AA00><hr=100%></ct><br>2. 。");
  tip.AddTip(IDC_PANE_PROGRESS,
             "<b><ct=0x0000FF>运行内容</b><br><ct=0x00AA00><hr=100%></ct><br>1. 。<br><ct=0x00AA00><hr=100%></ct><br>2. 。");

  fs::RemoveFile(state_.folder.File("Storage/QRN.txt"));

  // An accepted restart skips the login screen and sends the same message that ends a normal
  // start-up. The restarted flag is set before that, so whatever the message sets off can already
  // see it.
  if (AcceptRestart(*this, start_, state_)) {
    state_.restarted = true;
    SendMessage(ui::WM_HOST_NOTIFY, HN_PHASE, PHASE_LOGIN_DONE);
    return true;
  }
  SetTimer(IDT_START_WORK, 1);
  return true;
}

void CMainDialog::OnTimer(int id) {
  if (id != IDT_START_WORK) return;
  // The timer would repeat, so it is stopped before the one layout it was set for.
  KillTimer(IDT_START_WORK);
  login_->LayOut();
}

// For a status text lParam is a pointer to a char string, which must stay valid during the call;
// zero is ignored. Other codes and phases do nothing.
intptr_t CMainDialog::OnHostNotify(uintptr_t wParam, intptr_t lParam) {
  if (wParam == HN_PHASE && lParam == PHASE_WORK_ENDED) login_->ShowAgain();
  else if (wParam == HN_PHASE && lParam == PHASE_LOGIN_DONE) OnStartupDone();
  else if (wParam == HN_STATUS_TEXT && lParam != 0) Item(IDC_PANE_PROGRESS).SetText(reinterpret_cast<const char*>(lParam));
  return 0;
}

void CMainDialog::OnStartupDone() {
  for (int id : {IDC_PIECES, IDC_FILES, IDC_FILENAME}) Item(id).Hide();
  if (!FinishStartup(*this, state_)) {
    EndDialog(ui::IDOK);
    return;
  }
  const common::LoginFields& login = state_.login;
  SetCaption(std::string(ProductCaption()) + "用户：" + login.displayName + "(" + login.unitFullName + ")");
  // The third flag picks the server: "CPY" gives production, "CPN" training. The size is checked
  // first, so a shorter string also gives training.
  state_.nii = login.userFlags.size() > 2 && login.userFlags[2] == 'Y' ? state_.servers.niiProduction
                                                                      : state_.servers.niiTraining;
  // When the workspace isn't entered, the user's name leaves the caption and the login is laid out
  // again before the message makes it show.
  if (workspace_->Enter() == Workspace::Entered::BackToLogin) {
    SetCaption(ProductCaption());
    login_->LayOut();
    SendMessage(ui::WM_HOST_NOTIFY, HN_PHASE, PHASE_WORK_ENDED);
  }
}

// Mouse and key messages reach the tooltip just while the switch is ticked. The about key sends
// the same event as the system menu item, and returning true keeps it from the focused control.
bool CMainDialog::PreTranslateMessage(const ui::Message& message) {
  if (IsChecked(IDC_TOOLTIP_SWITCH))
    if (ui::Control* tip = Find(IDC_MAIN_TOOLTIP)) tip->Relay();
  if (message.kind == ui::Message::KeyDown && message.key == contracts::kAboutKey) {
    Dispatch(ui::Event{IDM_ABOUTBOX, ui::Notify::SysCommand});
    return true;
  }
  return false;
}

void CMainDialog::OnExit() { EndDialog(ui::IDOK); }

void CMainDialog::OnAboutBox() {
  CAboutDialog about(state_.folder.path());
  about.DoModal();
}

}  // namespace workstation
