#include "common/contracts/romate_call.h"
#include "tests/e2e/support/main_program_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"
#include "platform/plugin/plugin.h"
#include "common/contracts/form_bodies.h"
#include "workstation/core/main_ids.h"

namespace e2e {

std::string Content(const std::string& password, const std::string& flags, const std::string& stopDate,
                    const std::string& vekid, const std::string& niiPassword, const std::string& locations,
                    const std::string& displayName) {
  const std::string s = "〓";
  // Nothing is escaped: a 〓 inside an argument would add a field and push vekid out of the
  // fifteenth place.
  return password + s + "FA001234" + s + "niiuser" + s + niiPassword + s + flags + s + "20150101" + s + stopDate +
         s + locations + s + displayName + s + "某某大学图书馆" + s + "某大" + s + "北京" + s + "010-1234" + s +
         "w@example.org" + s + vekid;
}

void MainProgramTest::SetUp() {
  data_ = app_.File("server-data");
  std::filesystem::create_directories(data_);
  keys_ = secret::NewSigningKeyPair();
  secretFile_ = app_.File("server-data/sign.key");
  // The temporary stream closes at the end of this statement, so the key is on disk before a seed
  // command reads it.
  std::ofstream(secretFile_) << keys_.secretKeyHex << "\n";
  char cwd[4096];
  savedDir_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
  ASSERT_EQ(0, chdir(app_.path().c_str()));
}

void MainProgramTest::TearDown() {
  // Either pointer may be empty, since a test may start no server or have stopped and reset one
  // itself.
  if (server_) server_->Stop();
  if (nii_) nii_->Stop();
  EXPECT_EQ(0, chdir(savedDir_.c_str()));
  // A script step that failed is reported here even when the test itself checks nothing about it.
  EXPECT_TRUE(ui::headless::Failures().empty()) << ui::headless::LastFailure();
}

bool MainProgramTest::Seed(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--data", data_, "--raw"};
  all.insert(all.end(), args.begin(), args.end());
  // Only exit code 0 counts as success, so callers can assert on the result directly.
  return standin::RunProgram(standin::ProjectServerSeedProgram(), all) == 0;
}

void MainProgramTest::StartServer(const std::string& failMode, std::vector<std::string> niiArgs) {
  std::string error;
  // Port 0 lets the system pick a free port, so tests running side by side do not collide; port()
  // gives the chosen one.
  server_ = standin::ServerProcess::Start(standin::ProjectServerProgram(),
                                          {"--data", data_, "--port", "0", "--fail", failMode}, &error);
  ASSERT_TRUE(server_) << error;
  niiLog_ = app_.File("server-data/nii.log");
  std::vector<std::string> args = {"--catalogue", niistandin::FixtureCatalogue(), "--port", "0", "--log", niiLog_};
  args.insert(args.end(), niiArgs.begin(), niiArgs.end());
  nii_ = niistandin::StartNiiServer(args, &error);
  ASSERT_TRUE(nii_) << error;
  WriteServerConfig();
}

std::vector<std::string> MainProgramTest::NiiLog() const {
  auto lines = fs::ReadLines(fs::FromDiskMarked(niiLog_));
  return lines ? *lines : std::vector<std::string>{};
}

// With no project server, port 1 is written so that the file still has all its entries.
void MainProgramTest::WriteServerConfig() { WriteServerConfig(server_ ? server_->port() : 1); }

void MainProgramTest::WriteServerConfig(uint16_t projectPort) {
  std::string port = std::to_string(projectPort);
  // Production and training reach the same stand-in under two paths.
  std::string niiPort = nii_ ? std::to_string(nii_->port()) : "1";
  // The Vek_Port line ends in CR LF and the others in LF, so the reader of this file has to accept
  // both.
  app_.Write("Tavrin.sys", "Vek_Name\t/tavrin/server.php\nVek_Host\t127.0.0.1\nVek_Port\t" + port +
                               "\r\nVek_Page\tindex\nNiiwName\t/catp\nNiiwHost\t127.0.0.1\nNiiwPort\t" + niiPort +
                               "\nNiitName\t/catp-t\nNiitHost\t127.0.0.1\nNiitPort\t" + niiPort + "\nVek_Sign\t" +
                               keys_.publicKeyHex + "\n");
}

int MainProgramTest::RunMain(ui::headless::Script script, std::vector<std::string> args) {
  // Three arguments fit only the template in the header, so this does not call itself.
  return RunMain(std::move(script), [](workstation::CMainDialog&) {}, std::move(args));
}

ui::headless::Script MainProgramTest::LogInScript(const std::string& user, const std::string& password) {
  return ui::headless::Script()
      .Expect("CMainDialog")
      .Type(workstation::IDC_USERNAME, user)
      .Type(workstation::IDC_PASSWORD, password)
      .Click(workstation::IDC_LOGIN)
      .Close();
}

std::string MainProgramTest::Ask(const std::string& body) {
  auto r = plugin::CallPlugin(AppFolder(), "TavrinRomate",
                              contracts::RomateArgument({AppFolder(), "/tavrin/server.php", "127.0.0.1", std::to_string(server_->port())}, body));
  return r.answer;
}

std::string MainProgramTest::AppFolder() const { return fs::FromDiskMarked(app_.path()); }

// The texts keep the order in which the boxes were shown, so an index here matches the same index
// in MessageBoxes().
std::vector<std::string> MainProgramTest::BoxTexts() const {
  std::vector<std::string> out;
  for (const auto& b : ui::headless::MessageBoxes()) out.push_back(b.text);
  return out;
}

}  // namespace e2e
