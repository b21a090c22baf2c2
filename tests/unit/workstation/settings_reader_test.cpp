// The workspace's reading of Control/System.txt and the rewrite of its two
// location lines.
#include "workstation/workspace/settings_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_app_dir.h"

namespace {

using namespace workstation;
using testing_support::TempAppDir;

TEST(LoadSystemSettings, TakesTheKeysOfTheWorkspaceFromCrLfLines) {
  TempAppDir app;
  // Each line is a key, a tab and a value. The lines end in CR LF, and the exact comparisons below
  // would fail if the CR stayed on a value.
  app.Write("Control/System.txt",
            "ScreenSiz\t2\r\nNiiCValid\t1\r\nHoldUseIS\tTRUE\r\nHoldUnitC\tFA01\r\nHoldBKTag\t905\r\n"
            "HoldInitS\t@aFA01@d\r\nLocaSelec\t书库\r\nLocaTotal\t书库/阅览室\r\nClasTagIs\tTRUE\r\n"
            "ClassiTag\t690\r\nClasSubTa\ta\r\nClasVerTO\t4/5\r\nClasVerSE\t5\r\nLoanUnitC\tL01\r\n"
            "LoanSelec\t返回式#_1\r\nNiiCNDTag\t686\r\nNiiCNDSub\tb\r\nSaveValid\t1\r\n"
            "SaveDBSsm\tStorage/db.mdb\r\nSaveISOsm\tStorage/sm.iso\r\nSaveISOgf\tStorage/gf.iso\r\n"
            "ProxPassw\tsealed\r\n");
  WorkspaceSettings s;
  ASSERT_TRUE(LoadSystemSettings(app.path(), s));
  EXPECT_EQ(2, s.screenSize);
  EXPECT_EQ(1, s.niiCValid);
  EXPECT_TRUE(s.holdUseIS);
  EXPECT_EQ("FA01", s.holdUnitC);
  EXPECT_EQ("905", s.holdBKTag);
  EXPECT_EQ("@aFA01@d", s.holdInitS);
  EXPECT_EQ("书库", s.locaSelec);
  EXPECT_EQ("书库/阅览室", s.locaTotal);
  EXPECT_TRUE(s.clasTagIs);
  // Put together from two keys: the tag 690, two blanks for the indicators, and the subfield
  // letter a.
  EXPECT_EQ("690  a", s.ClassLabel());
  EXPECT_EQ((std::vector<std::string>{"4", "5"}), s.editions);
  EXPECT_EQ("5", s.clasVerSE);
  // Only L01 comes from the file; the tag, the blanks and the marks around it are added by
  // LoanLabel.
  EXPECT_EQ("920  @aL01@z", s.LoanLabel());
  // The "#" in the file stands for ten blanks, and the text on both sides of it is kept.
  EXPECT_EQ("返回式" + std::string(10, ' ') + "_1", s.loanSelec);
  EXPECT_EQ("686", s.niiCNDTag);
  EXPECT_EQ("b", s.niiCNDSub);
  EXPECT_EQ("1", s.saveValid);
  EXPECT_EQ("Storage/db.mdb", s.saveDBSsm);
  EXPECT_EQ("Storage/sm.iso", s.saveISOsm);
  EXPECT_EQ("Storage/gf.iso", s.saveISOgf);
}

TEST(LoadSystemSettings, AKeyNotPresentKeepsItsValueAndTheLastOfARepeatedKeyWins) {
  TempAppDir app;
  // This mixes a repeated key, an empty line, a key with an empty value and a line without a tab.
  // None of them may stop the reading, since HoldUseIS comes last and still has to be taken.
  app.Write("Control/System.txt", "ClassiTag\t691\nClassiTag\t692\n\nLoanUnitC\t\nShort\nHoldUseIS\tyes\n");
  WorkspaceSettings s;
  s.screenSize = 3;
  s.holdUnitC = "kept";
  s.editions = {"9"};
  s.holdUseIS = true;
  ASSERT_TRUE(LoadSystemSettings(app.path(), s));
  EXPECT_EQ(3, s.screenSize);
  EXPECT_EQ("kept", s.holdUnitC);
  EXPECT_EQ((std::vector<std::string>{"9"}), s.editions);
  EXPECT_EQ("692", s.classiTag);
  // A key that is present with nothing after the tab does set its value, to empty. That differs
  // from a missing key, which leaves the value alone.
  EXPECT_EQ("", s.loanUnitC);
  EXPECT_FALSE(s.holdUseIS) << "only TRUE is on";
}

TEST(LoadSystemSettings, EditionsUpToTheFirstEmptyPieceAndNotAddedTwice) {
  TempAppDir app;
  // The pieces are "4", "" and "5". Reading stops at the empty one, so "5" is not reached.
  app.Write("Control/System.txt", "ClasVerTO\t4//5\n");
  WorkspaceSettings s;
  ASSERT_TRUE(LoadSystemSettings(app.path(), s));
  // A load adds to the editions already held and does not start the list anew, so the second one
  // must find "4" there and skip it.
  ASSERT_TRUE(LoadSystemSettings(app.path(), s));
  EXPECT_EQ((std::vector<std::string>{"4"}), s.editions);
}

TEST(LoadSystemSettings, AScreenSizeOutsideTheLevelsCountsAsZero) {
  // The valid levels are 0 to 3. Leading digits count, so "1x" gives 1, while "x" has none and
  // gives 0. The first pair names its type because the bare braces after it cannot be deduced on
  // their own.
  for (auto [value, level] : {std::pair{"3", 3}, {"4", 0}, {"-1", 0}, {"x", 0}, {"1x", 1}, {"99", 0}}) {
    TempAppDir app;
    app.Write("Control/System.txt", std::string("ScreenSiz\t") + value + "\r\n");
    WorkspaceSettings s;
    // Starts at a valid level other than 0, so that a result of 0 must have been set by the load.
    s.screenSize = 2;
    ASSERT_TRUE(LoadSystemSettings(app.path(), s));
    EXPECT_EQ(level, s.screenSize) << value;
  }
}

TEST(LoadSystemSettings, AMissingFileLeavesTheValues) {
  TempAppDir app;
  WorkspaceSettings s;
  s.screenSize = 2;
  s.locaSelec = "A";
  EXPECT_FALSE(LoadSystemSettings(app.path(), s));
  EXPECT_EQ(2, s.screenSize);
  EXPECT_EQ("A", s.locaSelec);
}

// The list of locations decides whether anything is written. If LocaTotal already matches, the
// file stays, even with a selection that is not in the list or no selection line. If it differs,
// LocaTotal is replaced and the selection checked: with A/B, a selection of C becomes the first
// location, A, and B is kept. Missing lines are added at the end, the total first.
TEST(SyncLocationSettings, LocationLinesFollowTheUsersLocationsAndOtherLinesStay) {
  // These lines are not for the sync to change. They include a value with punctuation and a line
  // without a tab that ends in blanks, so that any trimming or re-splitting would show.
  const std::string head = "ScreenSiz\t1\r\nProxPassw\tv1:c2VhbGVk+/=\r\nOddLine  \r\n";
  struct Case {
    const char* name;
    std::string file;
    std::string locations;
    SyncResult result;
    std::string after;   // empty: the file as it was
  } cases[] = {
      {"selection not among the locations, list unchanged", head + "LocaTotal\tA/B\r\nLocaSelec\tC\r\n", "A/B",
       SyncResult::Unchanged, ""},
      {"selection not among the locations, list changed", head + "LocaTotal\tA\r\nLocaSelec\tC\r\n", "A/B",
       SyncResult::Written, head + "LocaTotal\tA/B\r\nLocaSelec\tA\r\n"},
      {"no selection line, list unchanged", head + "LocaTotal\tA/B\r\n", "A/B", SyncResult::Unchanged, ""},
      {"selection kept", head + "LocaTotal\tA/B\r\nLocaSelec\tB\r\n", "A/B", SyncResult::Unchanged, ""},
      {"total changed, selection kept", head + "LocaTotal\tA\r\nLocaSelec\tB\r\n", "A/B", SyncResult::Written,
       head + "LocaTotal\tA/B\r\nLocaSelec\tB\r\n"},
      {"neither line", head, "A/B", SyncResult::Written, head + "LocaTotal\tA/B\r\nLocaSelec\tA\r\n"},
      {"no location at all", head + "LocaTotal\tA\r\nLocaSelec\tA\r\n", "", SyncResult::Written,
       head + "LocaTotal\t\r\nLocaSelec\t\r\n"},
      {"LF lines, empty lines dropped", "ScreenSiz\t1\n\nLocaSelec\tC\n\nLocaTotal\tB\n", "A/B",
       SyncResult::Written, "ScreenSiz\t1\r\nLocaSelec\tA\r\nLocaTotal\tA/B\r\n"},
      {"two-byte locations", head + "LocaTotal\t\r\nLocaSelec\t\r\n", "(1)书库/(2)阅览室", SyncResult::Written,
       head + "LocaTotal\t(1)书库/(2)阅览室\r\nLocaSelec\t(1)书库\r\n"},
  };
  for (const Case& c : cases) {
    TempAppDir app;
    app.Write("Control/System.txt", c.file);
    EXPECT_EQ(c.result, SyncLocationSettings(app.path(), c.locations)) << c.name;
    // Compares the whole file. A rewrite ends the lines in CR LF and drops empty ones, as the LF
    // case shows.
    EXPECT_EQ(c.after.empty() ? c.file : c.after, app.Read("Control/System.txt")) << c.name;
  }
}

TEST(SyncLocationSettings, AMissingFileIsAReadFailureAndWritesNothing) {
  TempAppDir app;
  EXPECT_EQ(SyncResult::ReadFailed, SyncLocationSettings(app.path(), "A/B"));
  // A failed read must not leave behind a file holding just the two location lines.
  EXPECT_FALSE(app.Exists("Control/System.txt"));
}

}  // namespace
