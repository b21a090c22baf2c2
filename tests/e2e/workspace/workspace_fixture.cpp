/*
 * Prepares the data, servers and program folder for the workspace tests and reads back what a run
 * left behind. A test first seeds users and stamps, then calls StartServers, and after that runs a
 * script that begins with Login. server_ is shared: StartServers sets projectPort_ from it, and
 * RestartProjectServer replaces it on the same port. OwnExecute has to run before InstallAs, so
 * that plug-ins are exchanged in a folder of the test's own.
 */
#include "tests/e2e/workspace/workspace_fixture.h"

#include <ctime>
#include <filesystem>

#include "platform/clock/clock.h"
#include "tests/support/temp_app_dir.h"

namespace e2e {

namespace hl = ui::headless;
namespace stdfs = std::filesystem;

// User wang with password pw and number 0000007, on which the expected arguments and seeded
// messages rely.
void WorkspaceTest::SeedAccount(const std::string& flags, const std::string& locations,
                                const std::string& displayName) {
  ASSERT_TRUE(Seed({"user", "wang", Content("pw", flags, "20991231", "0000007", "niipass", locations, displayName)}));
  SeedStamps();
}

// Writes no stamps. A failed ASSERT_TRUE leaves just this method; the test goes on.
void WorkspaceTest::SeedUser(const std::string& name, const std::string& flags, const std::string& vekid,
                             const std::string& locations) {
  ASSERT_TRUE(Seed({"user", name, Content("pw", flags, "20991231", vekid, "niipass", locations)}));
}

// The server's data and the local files get the same stamp, so change both sides together.
void WorkspaceTest::SeedStamps() {
  ASSERT_TRUE(Seed({"stamp", "File", "20260101000000"}));
  ASSERT_TRUE(Seed({"stamp", "User", "20260101000000"}));
  app_.Write("Vers/Update-File.txt", "20260101000000\n");
  app_.Write("Vers/Update-User.txt", "20260101000000\n");
}

void WorkspaceTest::StartServers(const std::string& failMode, std::vector<std::string> projectArgs,
                                 std::vector<std::string> niiArgs) {
  // Put in front, so a test's own arguments follow the account.
  niiArgs.insert(niiArgs.begin(), {"--user", "niiuser:niipass"});
  StartServer(failMode, niiArgs);
  if (!projectArgs.empty()) RestartProjectServer(projectArgs);
  projectPort_ = std::to_string(server_->port());
}

void WorkspaceTest::RestartProjectServer(std::vector<std::string> args) {
  std::string port = std::to_string(server_->port());
  // The old server must let go of the port before the new one can take it.
  server_->Stop();
  args.insert(args.begin(), {"--data", data_, "--port", port});
  std::string error;
  server_ = standin::ServerProcess::Start(standin::ProjectServerProgram(), args, &error);
  ASSERT_TRUE(server_) << error;
}

hl::Script WorkspaceTest::Login(const std::string& name, const std::string& password) {
  return hl::Script()
      .Expect("CMainDialog")
      .Type(workstation::IDC_USERNAME, name)
      .Type(workstation::IDC_PASSWORD, password)
      .Click(workstation::IDC_LOGIN);
}

std::string WorkspaceTest::Today() { return wallclock::LocalTime("%Y%m%d"); }
std::string WorkspaceTest::Yesterday() { return wallclock::LocalTime("%Y%m%d", std::time(nullptr) - 86400); }

int WorkspaceTest::HandleRequests() const {
  int n = 0;
  for (const std::string& line : NiiLog())
    if (line.rfind("GETHANDLE", 0) == 0) ++n;
  return n;
}

std::vector<std::string> WorkspaceTest::BoxTitles() const {
  std::vector<std::string> out;
  for (const auto& b : hl::MessageBoxes()) out.push_back(b.title);
  return out;
}

void WorkspaceTest::OwnExecute(const std::vector<std::string>& leftOut) {
  stdfs::path own = stdfs::path(app_.path()) / "Execute";
  // Removes a link itself, not its target, and throws on a folder with content, so call this once
  // per test.
  stdfs::remove(own);
  stdfs::create_directories(own);
  stdfs::path built = stdfs::path(testing_support::BuiltAppDir()) / "Execute";
  for (const auto& entry : stdfs::directory_iterator(built)) {
    std::string name = entry.path().filename().string();
    bool skip = false;
    for (const std::string& l : leftOut) skip = skip || name == l + ".dll";
    if (!skip) stdfs::create_symlink(entry.path(), own / name);
  }
}

void WorkspaceTest::InstallAs(const std::string& file, const std::string& name) {
  stdfs::path target = stdfs::path(app_.path()) / "Execute" / (name + ".dll");
  // The entry may be a link to the built library: removing it first spares that file, and
  // copy_file would fail on an existing target.
  stdfs::remove(target);
  stdfs::copy_file(file, target);
}

}  // namespace e2e
