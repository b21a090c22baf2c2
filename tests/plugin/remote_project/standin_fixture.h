// A stand-in project server for one test: a fresh data folder, the server
// program started on a free port, stopped with SIGTERM at the end; and
// TavrinRomate called through platform/plugin against it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/plugin/plugin.h"
#include "standins/project-server/launch.h"
#include "standins/project-server/store.h"
#include "tests/support/temp_app_dir.h"

namespace testing_support {

class ProjectServerTest : public testing::Test {
 protected:
  // Starts the server with extra arguments (such as "--fail", "error").
  void StartServer(const std::vector<std::string>& extra = {});
  void TearDown() override;

  // Opens the server's tables for seeding (the server keeps its own handle).
  standin::Store& Tables();

  // Loads TavrinRomate, calls it with the body against the server, frees it.
  std::string Call(const std::string& body);
  std::string CallWith(const std::string& argument);
  std::string Argument(const std::string& body) const;
  // "$QRN$C=" + each row + LF.
  static std::string Rows(const std::vector<std::string>& rows);

  TempAppDir app;
  TempAppDir data;
  std::unique_ptr<standin::ServerProcess> server;
  std::unique_ptr<standin::Store> tables;
};

}  // namespace testing_support
