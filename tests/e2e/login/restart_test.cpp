// A new main program delivered at login goes through the real launcher, and
// the restarted program enters without a login only with the one-time token.
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "common/pieces.h"
#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"
#include "tests/e2e/support/main_program_fixture.h"
#include "workstation/core/main_ids.h"
#include "workstation/session/restart_handover.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

class RestartTest : public MainProgramTest {};

TEST_F(RestartTest, ADeliveredMainProgramGoesThroughTheLauncher) {
  ASSERT_TRUE(Seed({"user", "wang", Content("secret1", "CPYYYYYYYYYYN", "20991231", "0000007", "nii-secret")}));
  // The "new main program" records how it was started.
  std::string program = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$2/started.txt\"\n"
                        "printf '%s\\n' \"$TAVRIN_RESTART_TOKEN\" >> \"$2/started.txt\"\n";
  app_.Write("server-data/Tavrin.dll", program);
  ASSERT_TRUE(Seed({"file", app_.File("server-data/Tavrin.dll"), "--name", "Tavrin.dll", "--key", secretFile_,
                    "--stamp", "20250101000000"}));
  ASSERT_TRUE(Seed({"stamp", "File", "20260102000000"}));
  ASSERT_TRUE(Seed({"stamp", "User", "20260101000000"}));
  app_.Write("Vers/Update-User.txt", "20260101000000\n");
  StartServer();
  setenv("TAVRIN_LAUNCHER_NO_WAIT", "1", 1);
  int code = RunMain(hl::Script()
                         .Expect("CMainDialog")
                         .Type(IDC_USERNAME, "wang")
                         .Type(IDC_PASSWORD, "secret1")
                         .Click(IDC_LOGIN),
                     [](CMainDialog& d) { EXPECT_FALSE(d.state().inWorkspace); });
  EXPECT_EQ(ui::IDOK, code);   // the main program closed itself for the launcher
  // The started program writes its four lines one after the other.
  std::vector<std::string> lines;
  for (int i = 0; i < 200; ++i) {
    auto read = fs::ReadLines(app_.File("started.txt"));
    if (read && read->size() >= 4) {
      lines = *read;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_EQ(4u, lines.size());   // three arguments and the token
  EXPECT_EQ("TAVRIN", lines[0]);
  EXPECT_EQ(app_.path(), lines[1]);
  // The command line is the system's text (UTF-8); main() reads it back into GBK.
  EXPECT_EQ(reinterpret_cast<const char*>(u8"0000007〓王小明〓某某大学图书馆〓书库/阅览室〓CPYYYYYYYYYYN〓FA001234〓niiuser〓〓"),
            lines[2]);
  const std::string fields = fs::FromDiskMarked(lines[2]);
  EXPECT_EQ(std::string::npos, lines[2].find("nii-secret"));
  EXPECT_EQ(program, app_.Read("Tavrin.exe"));
  EXPECT_FALSE(app_.Exists("Tavrin.dll"));
  std::string token = lines[3];
  EXPECT_EQ(32u, token.size());
  EXPECT_EQ(std::string::npos, app_.Read("Storage/Restart.tok").find("nii-secret"));

  // The restarted program: the same three arguments and the token enter the
  // workspace once the server confirms the account.
  setenv(kRestartTokenVariable, token.c_str(), 1);
  RunMain(hl::Script().Expect("CMainDialog").Close(), [&](CMainDialog& d) {
    EXPECT_TRUE(d.state().inWorkspace);
    EXPECT_TRUE(d.state().restarted);
    EXPECT_EQ("nii-secret", d.state().login.niiPassword);
    EXPECT_EQ("王小明", d.state().login.displayName);
  }, {"TAVRIN", app_.path(), fields});
  EXPECT_FALSE(app_.Exists("Storage/Restart.tok"));

  // The token is spent: the same start now shows the login screen.
  RunMain(hl::Script().Expect("CMainDialog").Close(), [&](CMainDialog& d) {
    EXPECT_FALSE(d.state().inWorkspace);
    EXPECT_TRUE(d.Item(IDC_LOGIN).visible());
  }, {"TAVRIN", app_.path(), fields});
  unsetenv(kRestartTokenVariable);
  unsetenv("TAVRIN_LAUNCHER_NO_WAIT");
}

// A good token admits only what the project server says of the account:
// the login fields and rights of the hand-over's third argument count for
// nothing, and an account the server does not confirm goes back to the login
// screen with the login's own message.
TEST_F(RestartTest, TheRestartTakesTheAccountFromTheServersRow) {
  ASSERT_TRUE(Seed({"user", "wang", Content("secret1", "CPYNNNNNNNNNN", "20991231", "0000007", "niipass", "书库")}));
  ASSERT_TRUE(Seed({"user", "zhao", Content("secret2", "CPYYYYYYYYYYN", "20200101", "0000008")}));
  StartServer();
  struct Case {
    std::string account, vekid, box;   // box empty: enters the workspace
  } cases[] = {
      {"wang", "0000007", ""},
      {"wang", "0000009", "操作提示|用户错误！"},   // not the row's vekid
      {"nobody", "0000007", "操作提示|用户错误！"},
      {"wa_ng", "0000007", "操作提示|用户错误！"},
      {"", "0000007", "操作提示|用户错误！"},
      {"zhao", "0000008", "操作提示|已经停用！"},
  };
  auto run = [&](const std::string& account, const std::string& vekid, bool& inWorkspace, bool& loginShown,
                 common::LoginFields& login) {
    auto token = WriteRestartHandOver(app_.path(), account, "nii-secret");
    ASSERT_TRUE(token.has_value());
    setenv(kRestartTokenVariable, token->c_str(), 1);
    RunMain(hl::Script().Expect("CMainDialog").Close(), [&](CMainDialog& d) {
      inWorkspace = d.state().inWorkspace;
      loginShown = d.Item(IDC_LOGIN).visible() && d.Item(IDC_USERNAME).visible();
      login = d.state().login;
    }, {"TAVRIN", app_.path(), vekid + "〓管理员〓某单位〓全部〓SCYYYYYYYYYYY〓JP99〓root〓〓"});
    unsetenv(kRestartTokenVariable);
  };
  for (const Case& c : cases) {
    bool inWorkspace = false, loginShown = false;
    common::LoginFields login;
    run(c.account, c.vekid, inWorkspace, loginShown, login);
    EXPECT_FALSE(app_.Exists("Storage/Restart.tok"));
    if (c.box.empty()) {
      EXPECT_TRUE(inWorkspace);
      EXPECT_EQ("CPYNNNNNNNNNN", login.userFlags);
      EXPECT_EQ("王小明", login.displayName);
      EXPECT_EQ("书库", login.locations);
      EXPECT_EQ("FA001234", login.niiCode);
      EXPECT_EQ("nii-secret", login.niiPassword);
      continue;
    }
    EXPECT_FALSE(inWorkspace) << c.account;
    EXPECT_TRUE(loginShown) << c.account;
    EXPECT_EQ("", login.userFlags) << c.account;
    ASSERT_EQ(1u, hl::MessageBoxes().size()) << c.account;
    EXPECT_EQ(c.box, hl::MessageBoxes()[0].title + "|" + hl::MessageBoxes()[0].text) << c.account;
  }

  // A server that cannot be asked admits nobody either.
  server_->Stop();
  server_.reset();
  bool inWorkspace = true, loginShown = false;
  common::LoginFields login;
  run("wang", "0000007", inWorkspace, loginShown, login);
  EXPECT_FALSE(inWorkspace);
  EXPECT_TRUE(loginShown);
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-003", hl::MessageBoxes()[0].title);
  EXPECT_EQ(0u, hl::MessageBoxes()[0].text.rfind("用户登录 - ", 0)) << hl::MessageBoxes()[0].text;
}

TEST_F(RestartTest, ThreeArgumentsWithoutATokenOpenTheLoginScreen) {
  WriteServerConfig();
  unsetenv(kRestartTokenVariable);
  for (auto args : {std::vector<std::string>{"TAVRIN", app_.path(), "0000007〓x〓"},
                    std::vector<std::string>{"OTHER", app_.path(), "0000007〓x〓"},
                    std::vector<std::string>{"TAVRIN", app_.path()}}) {
    RunMain(hl::Script().Expect("CMainDialog").Close(), [&](CMainDialog& d) {
      EXPECT_FALSE(d.state().inWorkspace);
      EXPECT_TRUE(d.Item(IDC_USERNAME).visible());
    }, args);
  }
}

TEST_F(RestartTest, AForgedTokenIsRefusedAndTheHandOverIsSpent) {
  WriteServerConfig();
  ASSERT_TRUE(WriteRestartHandOver(app_.path(), "wang", "pw").has_value());
  EXPECT_FALSE(TakeRestartHandOver(app_.path(), "forged").has_value());
  EXPECT_FALSE(app_.Exists("Storage/Restart.tok"));
  auto token = WriteRestartHandOver(app_.path(), "wang", "pw");
  auto taken = TakeRestartHandOver(app_.path(), *token);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ("pw", taken->niiPassword);
  EXPECT_EQ("wang", taken->accountName);
  EXPECT_FALSE(TakeRestartHandOver(app_.path(), *token).has_value());
}

}  // namespace

// A hand-over file in a folder of someone's choosing never admits a start:
// the token is looked for in the program's own folder only, and a second
// argument naming another folder counts as a normal start.
TEST_F(RestartTest, AHandOverInAnotherFolderIsNeverRead) {
  WriteServerConfig();
  testing_support::TempAppDir other;
  auto token = WriteRestartHandOver(other.path(), "wang", "pw");
  ASSERT_TRUE(token.has_value());
  setenv(kRestartTokenVariable, token->c_str(), 1);
  RunMain(hl::Script().Expect("CMainDialog").Close(), [&](CMainDialog& d) {
    EXPECT_FALSE(d.state().inWorkspace);
    EXPECT_TRUE(d.Item(IDC_USERNAME).visible());
    EXPECT_EQ(app_.path(), d.state().folder.path());
  }, {"TAVRIN", other.path(), "0000007〓x〓〓〓SPYYYYYYYYYYY〓〓〓〓"});
  unsetenv(kRestartTokenVariable);
  EXPECT_TRUE(other.Exists("Storage/Restart.tok"));   // not even consumed
}

TEST(DecideStart, TakesTheHandOverOnlyForTheProgramsOwnFolder) {
  testing_support::TempAppDir app;
  std::string viaDots = app.path() + "/Storage/..";
  struct Case {
    std::vector<std::string> args;
    bool handedOver;
  } cases[] = {
      {{"TAVRIN", app.path(), "f〓"}, true},
      {{"TAVRIN", viaDots, "f〓"}, true},
      {{"TAVRIN", "/tmp", "f〓"}, false},
      {{"OTHER", app.path(), "f〓"}, false},
      {{"TAVRIN", app.path()}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    StartOptions start = DecideStart(app.path(), c.args);
    EXPECT_EQ(app.path(), start.folder.path());
    EXPECT_EQ(c.handedOver, start.handedOverFields.has_value()) << c.args.size();
  }
}

}  // namespace e2e
