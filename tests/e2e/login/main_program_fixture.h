// The main program's dialog in headless mode against the stand-in project
// server on loopback, in a fresh application folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/secret/secret.h"
#include "platform/ui/headless/script.h"
#include "standins/project-server/launch.h"
#include "tests/support/temp_app_dir.h"
#include "workstation/app/main_dialog.h"

namespace e2e {

// A user row's content: 15 fields joined by 〓.
std::string Content(const std::string& password, const std::string& flags, const std::string& stopDate,
                    const std::string& vekid, const std::string& niiPassword = "niipass");

class MainProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // project-server-seed with these arguments (texts stored as given).
  bool Seed(const std::vector<std::string>& args);
  void StartServer(const std::string& failMode = "none");
  void WriteServerConfig();
  // Tavrin.sys with the project server at another port (a relay's).
  void WriteServerConfig(uint16_t projectPort);
  // Runs the main dialog with the script from the application folder and
  // hands the dialog to inspect before it goes.
  template <class Inspect>
  int RunMain(ui::headless::Script script, Inspect inspect, std::vector<std::string> args = {}) {
    ui::headless::Start(std::move(script));
    workstation::CMainDialog dialog(std::move(args));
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

  testing_support::TempAppDir app_;
  std::string data_;
  std::unique_ptr<standin::ServerProcess> server_;
  secret::KeyPair keys_;
  std::string secretFile_;
  std::string savedDir_;
};

}  // namespace e2e
