// Login and start-up paths that end in a failure, driven as the user drives
// them and judged by the boxes shown, the login screen's controls and the
// files: the plug-in that cannot be loaded or lacks its export (MAIN-001,
// MAIN-002), a login record the server refuses (MAIN-009), a piece request
// that fails in the middle of a file, and a restart that finds the new main
// program still undelivered (MAIN-085).
#include <filesystem>

#include "common/file_stamps.h"
#include "platform/fs/fs.h"
#include "tests/e2e/support/main_program_fixture.h"
#include "tests/e2e/login/relay.h"
#include "workstation/core/main_ids.h"
#include "workstation/session/restart_handover.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
namespace stdfs = std::filesystem;

class FailurePaths : public MainProgramTest {
 protected:
  void SetUp() override {
    MainProgramTest::SetUp();
    ASSERT_TRUE(Seed({"user", "wang", Content("secret1", "CPYYYYYYYYYYN", "20991231", "0000007")}));
    ASSERT_TRUE(Seed({"stamp", "File", "20260101000000"}));
    ASSERT_TRUE(Seed({"stamp", "User", "20260101000000"}));
    app_.Write("Vers/Update-File.txt", "20260101000000\n");
    app_.Write("Vers/Update-User.txt", "20260101000000\n");
  }
  // Logs in and notes whether the login screen was back, usable, at the end.
  bool LogInAndStayOnTheLoginScreen() {
    bool loginScreen = false;
    RunMain(LogInScript("wang", "secret1"), [&](ui::Dialog& d) {
      loginScreen = d.Item(workstation::IDC_LOGIN).visible() && d.Item(workstation::IDC_LOGIN).enabled() &&
                    d.Item(workstation::IDC_USERNAME).visible();
    });
    return loginScreen;
  }
  std::string OnlyBoxTitle() const {
    EXPECT_EQ(1u, hl::MessageBoxes().size());
    return hl::MessageBoxes().empty() ? "" : hl::MessageBoxes()[0].title;
  }
  // Execute/ as a folder of its own, holding links to the built plug-ins
  // but TavrinRomate.dll, which becomes the file given.
  void OwnExecuteFolderWith(const std::string& romate) {
    std::string built = stdfs::read_symlink(app_.File("Execute")).string();
    stdfs::remove(app_.File("Execute"));
    stdfs::create_directory(app_.File("Execute"));
    for (const auto& entry : stdfs::directory_iterator(built))
      if (entry.path().filename() != "TavrinRomate.dll")
        stdfs::create_symlink(entry.path(), app_.File("Execute/" + entry.path().filename().string()));
    if (!romate.empty()) stdfs::create_symlink(stdfs::path(built) / romate, app_.File("Execute/TavrinRomate.dll"));
    else app_.Write("Execute/TavrinRomate.dll", "not a library");
  }
};

TEST_F(FailurePaths, ARomateThatCannotBeLoadedIsMain001) {
  StartServer();
  OwnExecuteFolderWith("");
  EXPECT_TRUE(LogInAndStayOnTheLoginScreen());
  EXPECT_EQ("系统异常 MAIN-001", OnlyBoxTitle());
  EXPECT_EQ("TavrinRomate.dll加载失败！", BoxTexts().at(0));
}

TEST_F(FailurePaths, ARomateWithoutItsExportIsMain002) {
  StartServer();
  OwnExecuteFolderWith("TavrinStatis.dll");   // a plug-in, but another one
  EXPECT_TRUE(LogInAndStayOnTheLoginScreen());
  EXPECT_EQ("系统异常 MAIN-002", OnlyBoxTitle());
  EXPECT_EQ("TavrinRomate.dll调用导出函数失败！", BoxTexts().at(0));
}

TEST_F(FailurePaths, ARefusedLoginRecordIsMain009AndLogsNobodyIn) {
  StartServer();
  Relay relay(server_->port(), "table=TavrinLogin", [](const std::string&, int) { return ServerError("日志表已满"); });
  WriteServerConfig(relay.port());
  EXPECT_TRUE(LogInAndStayOnTheLoginScreen());
  EXPECT_EQ("系统异常 MAIN-009", OnlyBoxTitle());
  EXPECT_EQ("记载登录 - 返回请求结果错误-日志表已满", BoxTexts().at(0));
}

TEST_F(FailurePaths, APieceThatFailsInTheMiddleLeavesTheOldFile) {
  std::string bytes(300, 'n');
  app_.Write("server-data/Help.txt", bytes);
  ASSERT_TRUE(Seed({"file", app_.File("server-data/Help.txt"), "--name", "Help.txt", "--folder", "Config", "--key",
                    secretFile_, "--stamp", "20250304050607", "--piece-bytes", "100"}));
  ASSERT_TRUE(Seed({"stamp", "File", "20260102000000"}));
  app_.Write("Config/Help.txt", "old help");
  common::SetFileStamp(app_.File("Config/Help.txt"), "20200101000000");   // older than the one delivered
  StartServer();
  Relay relay(server_->port(), "iftagc=Help.txt-0002", [](const std::string&, int) { return ServerError("读取失败"); });
  WriteServerConfig(relay.port());
  EXPECT_TRUE(LogInAndStayOnTheLoginScreen());
  EXPECT_EQ("系统异常 MAIN-014", OnlyBoxTitle());
  EXPECT_EQ("old help", app_.Read("Config/Help.txt"));
  EXPECT_EQ("20260101000000\n", app_.Read("Vers/Update-File.txt"));   // the File stamp is not written
  EXPECT_EQ(1u, fs::List(app_.File("Config"), "Help.txt*").size());   // nothing half-written beside it
}

// Not a failure, but the same own Execute/: a delivered project-server
// plug-in comes as TavrinRomate.exe and takes the place of the .dll, with
// its stamp, once the start-up work is done.
TEST_F(FailurePaths, ADeliveredRomateTakesThePlaceOfTheLibrary) {
  OwnExecuteFolderWith("TavrinRomate.dll");
  std::string built = stdfs::read_symlink(app_.File("Execute/TavrinRomate.dll")).string();
  std::string library = *fs::ReadFile(built);
  app_.Write("server-data/TavrinRomate.exe", library);
  ASSERT_TRUE(Seed({"file", app_.File("server-data/TavrinRomate.exe"), "--name", "TavrinRomate.exe", "--folder",
                    "Execute", "--key", secretFile_, "--stamp", "20990101000000", "--piece-bytes", "1048576"}));
  ASSERT_TRUE(Seed({"stamp", "File", "20260102000000"}));
  StartServer();
  RunMain(LogInScript("wang", "secret1"));
  EXPECT_TRUE(hl::MessageBoxes().empty()) << BoxTexts().at(0);
  EXPECT_FALSE(app_.Exists("Execute/TavrinRomate.exe"));
  EXPECT_FALSE(stdfs::is_symlink(app_.File("Execute/TavrinRomate.dll")));
  EXPECT_EQ(library, app_.Read("Execute/TavrinRomate.dll"));
  EXPECT_EQ("20990101000000", common::GetFileStamp(app_.File("Execute/TavrinRomate.dll")));
  EXPECT_EQ(library, *fs::ReadFile(built));   // the built plug-in itself is untouched
}

TEST_F(FailurePaths, ARestartThatFindsTheNewProgramStillThereSaysSoOnce) {
  StartServer();   // the workspace it enters asks both servers
  app_.Write("Tavrin.dll", "a new main program the launcher could not put in place");
  auto token = workstation::WriteRestartHandOver(app_.path(), "wang", "nii-secret");
  ASSERT_TRUE(token);
  ::setenv(workstation::kRestartTokenVariable, token->c_str(), 1);
  std::string caption;
  RunMain(hl::Script().Expect("CMainDialog").Close(), [&](ui::Dialog& d) { caption = d.caption(); },
          {"TAVRIN", app_.path(), "0000007〓王小明〓某某大学图书馆〓书库〓CPYYYYYYYYYYN〓FA001234〓niiuser〓〓"});
  ::unsetenv(workstation::kRestartTokenVariable);
  EXPECT_EQ("系统异常 MAIN-085", OnlyBoxTitle());
  EXPECT_NE(std::string::npos, BoxTexts().at(0).find("Tavrin.dll"));
  // It goes on into the workspace instead of back to the launcher.
  EXPECT_NE(std::string::npos, caption.find("用户：王小明")) << caption;
  EXPECT_TRUE(app_.Exists("Tavrin.dll"));
}

}  // namespace
}  // namespace e2e
