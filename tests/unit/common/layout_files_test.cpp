/*
 * Writes small layout files into a temporary application directory and reads them back through the
 * common readers for screen rows, list rows and line lengths. Each reader takes a path and a
 * level, and the row readers also take a section header. Results are optional: a missing file
 * gives no value, while a file without a matching section or level gives an empty list or a
 * default. Screen rows are cut at fixed character positions, so the blanks in the test texts
 * matter.
 */
#include "common/layout_files.h"

#include <gtest/gtest.h>

#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::TempAppDir;

// Columns: 2 level, 4-7 id, 9-12 top, 14-17 height, 19-22 left, 24-27 width, 29- name
const char* kScreen =
    "--TavrinTag10\r\n"
    "  0 1001    1    1    1    1\r\n"
    "--TavrinTag100\r\n"
    "\r\n"
    "  0 ----  100  200  300  400\r\n"
    "  1 ----  110  210  310  410\r\n"
    "  0 1005   10   20   30   40 IDC_TAG686\r\n"
    "  x 1006    5    6    7    8\r\n"
    "not a row\r\n"
    "  0 1007   11   22 +005   44\r\n"
    "----\r\n"
    "  0 1008    1    1    1    1\r\n"
    "--TavrinTag105\r\n"
    "  0 1009    9    9    9    9\r\n";

TEST(ScreenRows, SectionLevelAndColumns) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", kScreen);
  auto rows = common::ReadScreenRows(app.File("Control/Screen.CFG"), "--TavrinTag100", 0);
  ASSERT_TRUE(rows.has_value());
  // "--TavrinTag10" opened nothing, level 1 was skipped, "x" reads as level 0,
  // and "----" ended the section before 1008.
  ASSERT_EQ(4u, rows->size());
  // Dashes in the id columns mark the window's own row. Its numbers run top, height, left, width,
  // so 100 and 400 are the first and the last of them.
  EXPECT_TRUE((*rows)[0].window);
  EXPECT_EQ(100, (*rows)[0].top);
  EXPECT_EQ(400, (*rows)[0].width);
  EXPECT_EQ(1005, (*rows)[1].id);
  EXPECT_EQ(30, (*rows)[1].left);
  EXPECT_EQ("IDC_TAG686", (*rows)[1].name);
  EXPECT_EQ(1006, (*rows)[2].id);
  // The plus sign in "+005" sets the flag and is not part of the number, which still reads as 5.
  EXPECT_TRUE((*rows)[3].leftIsOffset);
  EXPECT_EQ(5, (*rows)[3].left);
  auto level1 = common::ReadScreenRows(app.File("Control/Screen.CFG"), "--TavrinTag100", 1);
  ASSERT_EQ(1u, level1->size());
  EXPECT_EQ(310, (*level1)[0].left);
}

// The blank behind the header in the file keeps the section from opening, so the list is present
// but empty.
TEST(ScreenRows, HeaderMustMatchTheWholeLine) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", "--TavrinStatis \n  0 ----    1    2    3    4\n");
  auto rows = common::ReadScreenRows(app.File("Control/Screen.CFG"), "--TavrinStatis", 0);
  ASSERT_TRUE(rows.has_value());
  EXPECT_TRUE(rows->empty());
  EXPECT_FALSE(common::ReadScreenRows(app.File("Control/None.CFG"), "--TavrinStatis", 0).has_value());
}

TEST(ScreenRows, ShortAndNonNumericRowsReadAsZero) {
  TempAppDir app;
  // The last row ends before its id columns and has no line feed, yet it still counts as a row.
  app.Write("Control/Screen.CFG", "--T\n  0 12\n  0 1001   ab\n  0");
  auto rows = common::ReadScreenRows(app.File("Control/Screen.CFG"), "--T", 0);
  ASSERT_EQ(3u, rows->size());
  EXPECT_EQ(12, (*rows)[0].id);
  EXPECT_EQ(0, (*rows)[0].top);
  EXPECT_EQ(0, (*rows)[1].top);
  EXPECT_EQ(0, (*rows)[2].id);
}

TEST(ListRows, NameRunsToTheEndOfTheLine) {
  TempAppDir app;
  app.Write("Control/ListRow.CFG",
            "--TavrinAddress\r\n  0 0  120 IDC_LIST\r\n  0 1  200 IDC_LIST  \r\n  1 2   50 IDC_LIST\r\n--X\r\n");
  auto rows = common::ReadListRows(app.File("Control/ListRow.CFG"), "--TavrinAddress", 0);
  ASSERT_EQ(2u, rows->size());
  EXPECT_EQ(0, (*rows)[0].column);
  EXPECT_EQ(120, (*rows)[0].width);
  EXPECT_EQ("IDC_LIST", (*rows)[0].name);
  EXPECT_EQ("IDC_LIST  ", (*rows)[1].name);   // trailing blanks keep it from matching
}

TEST(LineBytes, LevelLineOrSeventy) {
  TempAppDir app;
  app.Write("Control/LineByte.CFG", "\r\n0 60\r\n2 96\r\n");
  EXPECT_EQ(60, common::ReadLineBytes(app.File("Control/LineByte.CFG"), 0));
  EXPECT_EQ(96, common::ReadLineBytes(app.File("Control/LineByte.CFG"), 2));
  // A level without a line gets 70, but a missing file gives no value, so callers can tell the two
  // apart.
  EXPECT_EQ(70, common::ReadLineBytes(app.File("Control/LineByte.CFG"), 3));
  EXPECT_FALSE(common::ReadLineBytes(app.File("Control/Missing.CFG"), 0).has_value());
}

// A row too short for a field's first subfield (the 035 value would be cut)
// or too long for a field counts as no value.
TEST(LineBytes, ValuesOutsideTheUsableRangeCountAsMissing) {
  const std::pair<const char*, int> cases[] = {
      {"0", 70}, {"23", 70}, {"24", 24}, {"9999", 9999}, {"10000", 70}, {"-5", 70}, {"x", 70}, {"", 70},
  };
  for (const auto& [value, bytes] : cases) {
    TempAppDir app;
    // The second line for level 1 shows that the first one decides: a rejected "23" gives 70, not
    // the 60 below it.
    app.Write("Control/LineByte.CFG", std::string("1 ") + value + "\r\n1 60\r\n");
    EXPECT_EQ(bytes, common::ReadLineBytes(app.File("Control/LineByte.CFG"), 1)) << value;
  }
}

TEST(Levels, FontHeightsAndLevelReading) {
  EXPECT_EQ(18, common::FontHeightForLevel(3));
  EXPECT_EQ(16, common::FontHeightForLevel(2));
  EXPECT_EQ(14, common::FontHeightForLevel(1));
  EXPECT_EQ(12, common::FontHeightForLevel(0));
  // An unknown level gets the height of level 0, which is also what unreadable level text reads
  // as.
  EXPECT_EQ(12, common::FontHeightForLevel(7));
  EXPECT_EQ(0, common::ReadLevel(""));
  EXPECT_EQ(0, common::ReadLevel("x"));
  EXPECT_EQ(2, common::ReadLevel("2"));
}

}  // namespace
