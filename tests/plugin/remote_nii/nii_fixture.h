// TavrinRomateNII loaded as a shared library, called from a small owner
// dialog that records the progress texts, against the stand-in NII server
// on loopback with a temporary application folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "standins/nii-server/launch.h"
#include "tests/support/temp_app_dir.h"

namespace niitest {

inline constexpr const char* kHandle = "K3F9Q2ZP1A";
inline constexpr const char* kUser = "niiuser01";
inline constexpr const char* kPassword = "Secr3t";
inline constexpr const char* kLibrary = "FA012345";
inline constexpr const char* kRightsS = "SPYYYYYYYYYYYY";
inline constexpr const char* kRightsC = "CCYYYYYYYYYYYY";

struct CallOutcome {
  std::string answer;
  std::vector<std::string> progress;   // the texts of WM_HOST_NOTIFY 9999, in order
};

class NiiPluginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the stand-in on the fixture catalogue (or catalogue) with the
  // usual user, library, handle and log, plus extra options.
  void StartServer(const std::vector<std::string>& extra = {}, const std::string& catalogue = "");
  void StopServer();
  uint16_t port() const { return server_ ? server_->port() : 0; }

  // Control/System.txt with LimiGetNo 200 and no proxy, and today's handle.
  void WriteDefaultSettings();
  void WriteHandle(const std::string& date, const std::string& handle = kHandle);

  std::string Argument(const std::string& command, const std::string& p5, const std::string& p6,
                       const std::string& p7, const std::string& p8, uint16_t toPort = 0) const;
  // Calls the plug-in from inside a running owner dialog.
  CallOutcome Call(const std::string& argument);
  // Calls it with no dialog running (no owner gets progress texts).
  std::string CallBare(const std::string& argument);

  // The stand-in's log: one line per exchange, command TAB what varies.
  std::vector<std::string> Exchanges() const;
  // The request texts the stand-in received, in order.
  std::vector<std::string> Requests() const;

  testing_support::TempAppDir app_;
  std::string work_;   // a folder for the log, the dumps and extra catalogues

 private:
  std::unique_ptr<standin::ServerProcess> server_;
};

// A catalogue folder of n monographs that share the title word "共通書名"
// (the first with two authors) and their author records.
void WriteGeneratedCatalogue(const std::string& folder, int n);

}  // namespace niitest
