// The main program closed by its user while the start-up worker downloads a
// program file: the worker stops before its next request, the program ends
// cleanly, and the old files stay.
// The run happens in a death test's own process, which the program ends; the
// folder and the stand-in server belong to the parent, which checks them.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/secret/secret.h"
#include "platform/ui/ui.h"
#include "platform/ui/wx/install.h"
#include "standins/project-server/launch.h"
#include "tests/gui/gui_env.h"
#include "tests/support/temp_app_dir.h"
#include "workstation/core/main_ids.h"
#include "workstation/app/run_main_dialog.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;
using namespace workstation;

constexpr const char* kFolderVariable = "TAVRIN_GUI_CLOSE_FOLDER";

// A folder with a demo account and a program file of many small pieces on a
// running stand-in project server.
struct Installation {
  testing_support::TempAppDir app{true};
  std::unique_ptr<standin::ServerProcess> server;

  bool Seed(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", app.File("server-data"), "--raw"});
    return standin::RunProgram(standin::ProjectServerSeedProgram(), args) == 0;
  }

  void Prepare() {
    secret::KeyPair keys = secret::NewSigningKeyPair();
    app.Write("server-data/sign.key", keys.secretKeyHex + "\n");
    const std::string s = "〓";
    ASSERT_TRUE(Seed({"user", "demo",
                      "demo123" + s + "FA000001" + s + "niidemo" + s + "niipass" + s + "CPYYYYYYYYYYN" + s +
                          "20260101" + s + "20991231" + s + "书库" + s + "演示用户" + s + "演示大学图书馆" + s +
                          "演示大学" + s + "北京" + s + "010" + s + "demo@example.org" + s + "0000001"}));
    // Long enough to be downloading when the window closes.
    app.Write("server-data/Big.txt", std::string(300000, 'b'));
    ASSERT_TRUE(Seed({"file", app.File("server-data/Big.txt"), "--name", "Big.txt", "--folder", "Config", "--key",
                      app.File("server-data/sign.key"), "--stamp", "20260102030405", "--piece-bytes", "100"}));
    ASSERT_TRUE(Seed({"stamp", "File", "20260301000000"}));
    ASSERT_TRUE(Seed({"stamp", "User", "20260301000000"}));
    std::string error;
    server = standin::ServerProcess::Start(standin::ProjectServerProgram(),
                                           {"--data", app.File("server-data"), "--port", "0"}, &error);
    ASSERT_TRUE(server) << error;
    app.Write("Tavrin.sys", "Vek_Name\t/tavrin/server.php\nVek_Host\t127.0.0.1\nVek_Port\t" +
                                std::to_string(server->port()) + "\nVek_Page\tindex\nVek_Sign\t" + keys.publicKeyHex +
                                "\n");
  }
};

// The user's part, in the death test's process: log in with Enter on the
// password, wait for the progress display, close the window.
void LogInAndCloseDuringTheUpdate(const std::string& folder) {
  if (chdir(folder.c_str()) != 0) std::exit(4);
  ui::wx_backend::SetApplicationFolder(folder);
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.WidgetOf(IDC_USERNAME) && w.WidgetOf(IDC_USERNAME)->IsShown(); })
      .Then([](DialogWindow& w) {
        dynamic_cast<wxTextCtrl*>(w.WidgetOf(IDC_USERNAME))->SetValue(U8(u8"demo"));
        dynamic_cast<wxTextCtrl*>(w.WidgetOf(IDC_PASSWORD))->SetValue(U8(u8"demo123"));
        w.WidgetOf(IDC_PASSWORD)->SetFocus();
      })
      .Then([](DialogWindow& w) {
        wxKeyEvent enter(wxEVT_CHAR_HOOK);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(w.frame());
        w.frame()->ProcessWindowEvent(enter);
      })
      .Until([](DialogWindow& w) { return w.WidgetOf(IDC_FILENAME)->IsShown(); })
      .Then([](DialogWindow& w) {
        std::fprintf(stderr, "closed while downloading\n");
        w.frame()->Close();
      })
      .Start();
  RunMainDialog(DecideStart(folder, {}));
  // The worker was cancelled and waited for: whatever the toolkit has left
  // queued runs now, as at the program's shutdown, and must find nothing of
  // the gone window.
  ui::FlushPending();
  gui_test::EndToolkit();
  std::exit(0);
}

TEST(GuiMainProgram, ClosedDuringTheStartupUpdateItStopsTheWorkerAndKeepsTheOldFiles) {
  REQUIRE_DISPLAY();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::unique_ptr<Installation> installation;
  std::string folder;
  if (const char* handed = std::getenv(kFolderVariable)) {
    folder = handed;   // the death test's process
  } else {
    installation = std::make_unique<Installation>();
    installation->Prepare();
    if (HasFatalFailure()) return;
    folder = installation->app.path();
    setenv(kFolderVariable, folder.c_str(), 1);
  }
  EXPECT_EXIT(LogInAndCloseDuringTheUpdate(folder), testing::ExitedWithCode(0), "closed while downloading");
  unsetenv(kFolderVariable);
  ASSERT_TRUE(installation);
  // The download was cut short: nothing of it is in place.
  EXPECT_FALSE(installation->app.Exists("Config/Big.txt"));
  EXPECT_FALSE(installation->app.Exists("Vers/Update-File.txt"));
}

}  // namespace
