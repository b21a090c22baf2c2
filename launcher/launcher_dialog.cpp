#include "launcher_dialog.h"

#include <cstdlib>
#include <thread>

#include "platform/fs/fs.h"
#include "platform/secret/secret.h"
#include "platform/shell/shell.h"
#include "common/contracts/program_files.h"
#include "common/app_folder/outside_pages.h"
#include "common/app_folder/server_config.h"
#include "common/file_stamps.h"
#include "common/installed_stamps.h"

namespace {
// A value beginning with "1" in the environment variable skips the waits.
void Pause(int milliseconds) {
  if (const char* fast = std::getenv("TAVRIN_LAUNCHER_NO_WAIT"); fast && *fast == '1') return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
}  // namespace

CLauncherDialog::CLauncherDialog(std::vector<std::string> arguments)
    : ui::Dialog("CLauncherDialog", "Tavrin TERLA日文联机编目系统  ", ui::FromDialogUnits(0, 0, 400, 169)),
      arguments_(std::move(arguments)) {
  Add(ui::Kind::Picture, 1000, ui::FromDialogUnits(0, 0, 400, 169)).SetImage("Control/Login.png");
  Add(ui::Kind::Button, ui::IDOK, ui::Rect{}, "确定").Hide();
  Add(ui::Kind::Button, ui::IDCANCEL, ui::Rect{}, "取消").Hide();
  On(IDM_ABOUTBOX, ui::Notify::SysCommand, &CLauncherDialog::OnAboutBox);
}

bool CLauncherDialog::OnInitDialog() {
  SetIcon("Control/Tavrin.png");
  AddSystemMenuItem(IDM_ABOUTBOX, "关于 TavrinEXE(&A)...");
  appDir = fs::CurrentDirectory().value_or("");
  if (arguments_.size() == 3 && arguments_[0] == "TAVRIN") {
    appDir = arguments_[1];
    SetTimer(IDT_SWAP, 1000);
  } else {
    EndDialog(ui::IDCANCEL);
  }
  return true;
}

bool CLauncherDialog::SwapMainProgram(const std::string& appDir) {
  std::string delivered = fs::Join(appDir, "Tavrin.dll");
  std::string program = fs::Join(appDir, "Tavrin.exe");
  auto bytes = fs::ReadFile(delivered);
  if (!bytes) return false;
  auto config = common::ReadServerConfig(appDir);
  // The signature file: the signature, then the stamp it covers.
  auto sig = fs::ReadLines(delivered + ".sig");
  if (!config || config->signingKey.empty() || !sig || sig->size() < 2) return false;
  const std::string& signature = (*sig)[0];
  const std::string& stamp = (*sig)[1];
  bool verified = secret::Verify(config->signingKey, requests::SignedFileData("", "Tavrin.dll", stamp, *bytes), signature);
  // An unverified file, or one older than a program this installation put
  // in place before, is never put in place; it stays for the next update to
  // replace. The program file's own time is no version and is not asked.
  const std::string installed = common::InstalledStamp(appDir, "Tavrin.exe");
  if (!verified || !requests::StampNotOlder(stamp, installed.empty() ? common::kMissingFileStamp : installed))
    return false;
  if (!fs::WriteFileAtomic(program, *bytes)) return false;
  fs::SetExecutable(program);
  // The program in place carries the stamp it was delivered with, so an
  // older one sent later is known as older.
  common::SetFileStamp(program, stamp);
  common::RecordInstalledStamp(appDir, "Tavrin.exe", stamp);
  // Only a copy that reads back equal lets the delivered file go.
  auto check = fs::ReadFile(program);
  if (!check || *check != *bytes) return false;
  fs::RemoveFile(delivered);
  fs::RemoveFile(delivered + ".sig");
  return true;
}

void CLauncherDialog::OnTimer(int id) {
  if (id != IDT_SWAP) return;
  KillTimer(IDT_SWAP);
  // Together with the timer's own second, about three seconds pass before the swap. These waits
  // block the dialog's thread.
  Pause(1000);
  Pause(1000);
  swapped = SwapMainProgram(appDir);
  std::string program = fs::Join(appDir, "Tavrin.exe");
  // The list begins with the program's own path, then repeats the launcher's three arguments. The
  // third exists because the timer is armed only after three were counted.
  started = shell::StartProgram(program, {program, "TAVRIN", appDir, arguments_[2]});
  Pause(500);
  EndDialog(ui::IDOK);
}

bool CLauncherDialog::PreTranslateMessage(const ui::Message& message) {
  // The about key raises the same event as the system menu item, so both end in OnAboutBox.
  if (message.kind != ui::Message::KeyDown || message.key != kAboutKey) return false;
  Dispatch(ui::Event{IDM_ABOUTBOX, ui::Notify::SysCommand});
  return true;
}

void CLauncherDialog::OnAboutBox() {
  CLauncherAboutDialog about(appDir);
  about.DoModal();
}

CLauncherAboutDialog::CLauncherAboutDialog(const std::string& appDir)
    : ui::Dialog("CLauncherAboutDialog", "关于 TavrinEXE", ui::FromDialogUnits(0, 0, 235, 60)) {
  Add(ui::Kind::Static, 1001, ui::FromDialogUnits(40, 10, 180, 10), "TavrinEXE 1.0 版");
  Add(ui::Kind::Static, 1002, ui::FromDialogUnits(40, 24, 180, 10), common::OutsidePage(appDir, "LauncherLine"));
  Add(ui::Kind::Button, ui::IDOK, ui::FromDialogUnits(178, 40, 50, 14), "确定", ui::kDefaultButton);
}
