// The main program's dialog in headless mode against the stand-in project
// server on loopback, in a fresh application folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/secret/secret.h"
#include "platform/ui/headless/script.h"
#include "standins/nii-server/launch.h"
#include "standins/project-server/launch.h"
#include "tests/support/temp_app_dir.h"
#include "platform/fs/fs.h"
#include "workstation/app/main_dialog.h"
#include "workstation/workspace/record_document.h"

namespace e2e {

// The records the main dialog's two lists show.
inline workstation::RecordDocuments& ShownRecords(ui::Dialog& main) {
  return static_cast<workstation::CMainDialog&>(main).records();
}

// A user row's content: 15 fields joined by 〓.
std::string Content(const std::string& password, const std::string& flags, const std::string& stopDate,
                    const std::string& vekid, const std::string& niiPassword = "niipass",
                    const std::string& locations = "书库/阅览室", const std::string& displayName = "王小明");

class MainProgramTest : public ::testing::Test {
 protected:
  // The application folder under this name (the disk's UTF-8 form) when one
  // is given.
  explicit MainProgramTest(const std::string& folderName = "") : app_(true, folderName) {}
  void SetUp() override;
  void TearDown() override;

  // project-server-seed with these arguments (texts stored as given).
  bool Seed(const std::vector<std::string>& args);
  // The project stand-in and the NII stand-in (niiArgs added to its command line).
  void StartServer(const std::string& failMode = "none", std::vector<std::string> niiArgs = {});
  // The NII stand-in's log lines.
  std::vector<std::string> NiiLog() const;
  void WriteServerConfig();
  // Tavrin.sys with the project server at another port (a relay's).
  void WriteServerConfig(uint16_t projectPort);
  // Runs the main dialog with the script from the application folder and
  // hands the dialog to inspect before it goes.
  template <class Inspect>
  int RunMain(ui::headless::Script script, Inspect inspect, std::vector<std::string> args = {}) {
    ui::headless::Start(std::move(script));
    workstation::CMainDialog dialog(workstation::DecideStart(*fs::CurrentDirectory(), args));
    int code = dialog.DoModal();
    inspect(dialog);
    return code;
  }
  int RunMain(ui::headless::Script script, std::vector<std::string> args = {});
  // The login screen filled in and the login clicked; the dialog is closed
  // once the work after it ended.
  static ui::headless::Script LogInScript(const std::string& user, const std::string& password);
  // A project-server request through the real plug-in; its answer.
  std::string Ask(const std::string& body);
  std::vector<std::string> BoxTexts() const;

  // The delivered application folder: the layout files and System.txt.
  // The application folder as the program names it (GBK).
  std::string AppFolder() const;

  testing_support::TempAppDir app_;
  std::string data_;
  std::unique_ptr<standin::ServerProcess> server_;
  // The NII stand-in over the fixture catalogue; its log of requests.
  std::unique_ptr<standin::ServerProcess> nii_;
  std::string niiLog_;
  secret::KeyPair keys_;
  std::string secretFile_;
  std::string savedDir_;
};

}  // namespace e2e
