/*
 * Gives a test its own server process and tables, and sends TavrinRomate calls to that server.
 * StartServer has to succeed before Argument or Call, which read the port from the running
 * process. Tables opens project.sqlite in the server's data folder, so a test can seed rows or
 * look at them.
 */
#include "common/contracts/romate_call.h"
#include "tests/plugin/remote_project/standin_fixture.h"

#include "common/contracts/form_bodies.h"

namespace testing_support {

void ProjectServerTest::StartServer(const std::vector<std::string>& extra) {
  // Port 0 asks the system for any free port; Argument reads the real one back.
  std::vector<std::string> args = {"--data", data.path(), "--port", "0"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::string error;
  server = standin::ServerProcess::Start(standin::ProjectServerProgram(), args, &error);
  ASSERT_TRUE(server) << error;
}

void ProjectServerTest::TearDown() {
  // server stays null when StartServer failed or was not called.
  if (server) {
    EXPECT_EQ(0, server->Stop()) << "the stand-in did not end cleanly on SIGTERM";
  }
}

standin::Store& ProjectServerTest::Tables() {
  if (!tables) tables = standin::Store::Open(data.File("project.sqlite"));
  return *tables;
}

std::string ProjectServerTest::Argument(const std::string& body) const {
  return contracts::RomateArgument({app.path(), "/tavrin/query.php", "127.0.0.1", std::to_string(server->port())}, body);
}

std::string ProjectServerTest::Call(const std::string& body) { return CallWith(Argument(body)); }

std::string ProjectServerTest::CallWith(const std::string& argument) {
  plugin::CallResult result = plugin::CallPlugin(BuiltAppDir(), "TavrinRomate", argument);
  EXPECT_EQ(plugin::Status::Ok, result.status) << result.detail;
  return result.answer;
}

std::string ProjectServerTest::Rows(const std::vector<std::string>& rows) {
  std::string answer = "$QRN$C=";
  for (const std::string& row : rows) answer += row + "\n";
  return answer;
}

}  // namespace testing_support
