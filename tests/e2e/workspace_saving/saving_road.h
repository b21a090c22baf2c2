// The workspace road as a cataloguer takes it, for the tests of editing,
// holdings and saving: a seeded account, both stand-ins, the log-in, a
// search through the real search dialog and the converted record on screen.
#pragma once

#include <string>
#include <vector>

#include "catalog/record_rows.h"
#include "tests/e2e/support/main_program_fixture.h"

namespace e2e {

class SavingRoadTest : public MainProgramTest {
 protected:
  using MainProgramTest::MainProgramTest;
  static constexpr const char* kVekid = "0000007";
  static constexpr const char* kLibrary = "FA001234";   // the account's participant code
  static constexpr const char* kRecordId = "BA33829470";

  // The account "wang" with these UserFlags; its locations "(1)书库/(2)阅览室".
  void SeedAccount(const std::string& flags);
  // The project stand-in with extra switches, the NII stand-in with its own.
  void StartServers(std::vector<std::string> niiArgs, std::vector<std::string> projectArgs = {});
  // Sets one line of Control/System.txt.
  void SetSetting(const std::string& key, const std::string& value);

  // Log-in, the workspace entered, the search of the title, the record shown.
  static ui::headless::Script LogInAndSearch(const std::string& flags, const std::string& title = "吾輩は猫である");
  // Appends the search of a title to a script that is in the workspace.
  static ui::headless::Script& Search(ui::headless::Script& script, const std::string& title);
  // The main dialog's caption once the workspace is entered.
  static std::string WorkspaceCaption(const std::string& flags);

  // The rows of a record list.
  static std::vector<catalog::RecordRow> Rows(ui::Dialog& dialog, int list);
  // The TavrinNiiID contents of the account, oldest first.
  std::vector<std::string> RecordLog();
  std::vector<std::string> BoxTitles() const;
};

}  // namespace e2e
