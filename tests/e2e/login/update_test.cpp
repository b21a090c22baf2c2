// The start-up update after login, against the stand-in project server.
#include <cstdio>

#include "common/file_stamps.h"
#include "common/two_letter.h"
#include "tests/e2e/support/main_program_fixture.h"
#include "workstation/core/main_ids.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// Logs one seeded user in through the real dialog and checks what the update after the login
// leaves on disk. A test seeds the server's stamps for the two tables, File and User, and may
// write the stamps the program remembers under Vers; a difference between the two sides starts the
// update of that table. LogIn runs the whole script and reports whether the workspace was reached,
// which stays false when an update does not come through. A remembered stamp is written only after
// its table's update has succeeded.
class UpdateTest : public MainProgramTest {
 protected:
  // The base set-up runs first because Seed needs the data folder it makes. The row added here is
  // present in each test, so user 0000007 counts among the rows wherever a test adds more.
  void SetUp() override {
    MainProgramTest::SetUp();
    ASSERT_TRUE(Seed({"user", "wang", Content("secret1", "CPYYYYYYYYYYN", "20991231", "0000007")}));
  }
  // A failed assertion in here ends only this helper; the test body goes on and is still reported
  // as failed.
  void Stamps(const std::string& file, const std::string& user) {
    ASSERT_TRUE(Seed({"stamp", "File", file}));
    ASSERT_TRUE(Seed({"stamp", "User", user}));
  }
  void Publish(const std::string& path, const std::string& name, const std::string& folder,
               const std::string& stamp, const std::string& key = "") {
    // Without a key of its own the file is signed with secretFile_, whose public half
    // WriteServerConfig puts into Tavrin.sys. The small piece size makes even a short file arrive
    // in several pieces.
    std::vector<std::string> args = {"file", path, "--name", name, "--key", key.empty() ? secretFile_ : key,
                                     "--stamp", stamp, "--piece-bytes", "100"};
    if (!folder.empty()) args.insert(args.end(), {"--folder", folder});
    ASSERT_TRUE(Seed(args));
  }
  bool LogIn() {
    bool inWorkspace = false;
    // The state is read after DoModal has returned, so it is the outcome of the whole script and
    // not of the click alone.
    RunMain(hl::Script()
                .Expect("CMainDialog")
                .Type(IDC_USERNAME, "wang")
                .Type(IDC_PASSWORD, "secret1")
                .Click(IDC_LOGIN)
                .Close(),
            [&](CMainDialog& d) { inWorkspace = d.state().inWorkspace; });
    return inWorkspace;
  }
};

TEST_F(UpdateTest, UnchangedStampsTouchNoFile) {
  Stamps("20260101000000", "20260101000000");
  app_.Write("Vers/Update-File.txt", "20260101000000\n");
  app_.Write("Vers/Update-User.txt", "20260101000000\n");
  // No server row belongs to this file, so a user update would delete it; its survival shows that
  // none ran.
  app_.Write("User/User0000099.txt", "kept");
  StartServer();
  EXPECT_TRUE(LogIn());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ("kept", app_.Read("User/User0000099.txt"));
}

TEST_F(UpdateTest, AChangedProgramFileIsFetchedInPiecesVerifiedAndStamped) {
  // 350 bytes and two three-byte characters make 356, which gives pieces of 100, 100, 100 and 56
  // bytes.
  std::string bytes(350, 'q');
  bytes += "程序";
  app_.Write("server-data/Help.txt", bytes);
  Publish(app_.File("server-data/Help.txt"), "Help.txt", "Config", "20250304050607");
  Stamps("20260102000000", "20260101000000");
  app_.Write("Vers/Update-User.txt", "20260101000000\n");
  StartServer();
  EXPECT_TRUE(LogIn());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(bytes, app_.Read("Config/Help.txt"));
  // The file takes the stamp it was published with, while Vers remembers the stamp of the whole
  // table.
  EXPECT_EQ("20250304050607", common::GetFileStamp(app_.File("Config/Help.txt")));
  EXPECT_EQ("20260102000000\n", app_.Read("Vers/Update-File.txt"));
}

TEST_F(UpdateTest, AFileSignedWithAnotherKeyLeavesTheOldFile) {
  // Tavrin.sys names only the public half of keys_, so a signature made with this second pair does
  // not verify.
  auto other = secret::NewSigningKeyPair();
  app_.Write("server-data/other.key", other.secretKeyHex + "\n");
  app_.Write("server-data/Help.txt", "new bytes");
  app_.Write("Config/Help.txt", "old bytes");
  common::SetFileStamp(app_.File("Config/Help.txt"), "20200101000000");   // older than the one delivered
  Publish(app_.File("server-data/Help.txt"), "Help.txt", "Config", "20250304050607", app_.File("server-data/other.key"));
  Stamps("20260102000000", "20260101000000");
  StartServer();
  EXPECT_FALSE(LogIn());
  ASSERT_EQ(1u, BoxTexts().size());
  EXPECT_EQ("系统异常 MAIN-014", hl::MessageBoxes()[0].title);
  EXPECT_NE(std::string::npos, BoxTexts()[0].find("Help.txt"));
  EXPECT_EQ("old bytes", app_.Read("Config/Help.txt"));
  // With no stamp remembered, the next login finds the difference again and repeats the update.
  EXPECT_FALSE(app_.Exists("Vers/Update-File.txt"));
}

TEST_F(UpdateTest, APathOutsideTheFolderIsRefused) {
  app_.Write("server-data/x.txt", "evil");
  // The signature is the right one here, so the folder alone is the reason for the refusal.
  Publish(app_.File("server-data/x.txt"), "x.txt", "../outside", "20250304050607");
  Stamps("20260102000000", "20260101000000");
  StartServer();
  EXPECT_FALSE(LogIn());
  ASSERT_EQ(1u, BoxTexts().size());
  EXPECT_EQ("系统异常 MAIN-014", hl::MessageBoxes()[0].title);
  EXPECT_FALSE(app_.Exists("../outside/x.txt"));
  EXPECT_FALSE(app_.Exists("Vers/Update-File.txt"));
}

TEST_F(UpdateTest, AChangedStampWithAnEmptyFileListEndsSilently) {
  Stamps("20260102000000", "20260101000000");
  StartServer();
  EXPECT_FALSE(LogIn());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_FALSE(app_.Exists("Vers/Update-File.txt"));
}

TEST_F(UpdateTest, UserRowsArePagedWrittenSealedAndPruned) {
  for (int i = 0; i < 60; ++i) {
    // Seven digits and the closing zero fill the buffer exactly.
    char vekid[8];
    std::snprintf(vekid, sizeof vekid, "%07d", 100 + i);
    ASSERT_TRUE(Seed({"user", "u" + std::to_string(i),
                      Content("pw" + std::to_string(i), "CPYYYYYYYYYYN", "20991231", vekid)}));
  }
  Stamps("20260101000000", "20260105000000");
  app_.Write("Vers/Update-File.txt", "20260101000000\n");
  app_.Write("User/User9999999.txt", "a row that left the server");
  StartServer();
  EXPECT_TRUE(LogIn());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_FALSE(app_.Exists("User/User9999999.txt"));
  for (int i = 0; i < 60; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "User/User%07d.txt", 100 + i);
    ASSERT_TRUE(app_.Exists(name)) << name;
    std::string plain = common::DecodeTwoLetter(app_.Read(name));
    // The password is the first field and 〓 ends it, so for i = 1 the search is for pw1 as a whole
    // and not for the start of pw10. The name check below shows that the decoded text is readable,
    // without which a missing password would prove nothing.
    EXPECT_EQ(std::string::npos, plain.find("pw" + std::to_string(i) + "〓")) << name;
    EXPECT_NE(std::string::npos, plain.find("王小明")) << name;
  }
  EXPECT_TRUE(app_.Exists("User/User0000007.txt"));   // 61 rows in all: pages at 0, 30 and 60
  EXPECT_EQ("20260105000000\n", app_.Read("Vers/Update-User.txt"));
}

TEST_F(UpdateTest, AnUnchangedUserRowKeepsItsFile) {
  Stamps("20260101000000", "20260105000000");
  app_.Write("Vers/Update-File.txt", "20260101000000\n");
  StartServer();
  EXPECT_TRUE(LogIn());
  std::string path = app_.File("User/User0000007.txt");
  std::string first = app_.Read("User/User0000007.txt");
  std::string stamp = common::GetFileStamp(path);
  // Makes the remembered stamp differ again although no row has changed, so the second login goes
  // through the user rows once more.
  app_.Write("Vers/Update-User.txt", "older\n");
  EXPECT_TRUE(LogIn());
  // Same writetime: not written again (sealing would give new bytes).
  EXPECT_EQ(first, app_.Read("User/User0000007.txt"));
  EXPECT_EQ(stamp, common::GetFileStamp(path));
}

TEST_F(UpdateTest, AUserRowWithTooFewFieldsEndsTheUpdateAndKeepsTheFiles) {
  // Three fields in place of the fifteen that Content builds.
  ASSERT_TRUE(Seed({"user", "short", "pw〓FA1〓x"}));
  Stamps("20260101000000", "20260105000000");
  app_.Write("Vers/Update-File.txt", "20260101000000\n");
  // No server row belongs to this file either. That it stays shows that a bad row ends the update
  // before old files are pruned.
  app_.Write("User/User0000123.txt", "keep me");
  StartServer();
  EXPECT_FALSE(LogIn());
  ASSERT_EQ(1u, BoxTexts().size());
  EXPECT_EQ("系统异常 MAIN-018", hl::MessageBoxes()[0].title);
  EXPECT_EQ("keep me", app_.Read("User/User0000123.txt"));
  EXPECT_FALSE(app_.Exists("Vers/Update-User.txt"));
}

}  // namespace
}  // namespace e2e
