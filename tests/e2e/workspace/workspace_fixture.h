// Entering the workspace as a user would: an account on the stand-in project
// server, the NII stand-in that knows its NII login, the main dialog headless.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/headless/script.h"
#include "tests/e2e/support/main_program_fixture.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"

namespace e2e {

inline constexpr const char* kFullRights = "SPYYYYYYYYYYYN";

class WorkspaceTest : public MainProgramTest {
 protected:
  // An account "wang" / "pw" (vekid 0000007) with these rights and
  // locations; the update has nothing to bring.
  void SeedAccount(const std::string& flags = kFullRights, const std::string& locations = "书库/阅览室",
                   const std::string& displayName = "王小明");
  // One more account of that name (vekid given) with these rights.
  void SeedUser(const std::string& name, const std::string& flags, const std::string& vekid,
                const std::string& locations = "书库/阅览室");
  void SeedStamps();
  // The stand-ins; the NII one accepts niiuser / niipass.
  void StartServers(const std::string& failMode = "none", std::vector<std::string> projectArgs = {},
                    std::vector<std::string> niiArgs = {});
  // The project stand-in again on the same port, with these switches.
  void RestartProjectServer(std::vector<std::string> args);
  static ui::headless::Script Login(const std::string& name = "wang", const std::string& password = "pw");

  // Today's and yesterday's "%Y%m%d".
  static std::string Today();
  static std::string Yesterday();
  // GETHANDLE requests the NII stand-in logged.
  int HandleRequests() const;
  std::vector<std::string> BoxTitles() const;

  // A real Execute folder of the application folder's own: every file of the
  // build's Execute linked, except those named, which are left out.
  void OwnExecute(const std::vector<std::string>& leftOut);
  // A file copied into the own Execute folder as <name>.dll.
  void InstallAs(const std::string& file, const std::string& name);

  std::string projectPort_;
};

}  // namespace e2e
