// The workspace's two passes over Screen.CFG, the list widths and the bytes
// per row, on a dialog model of the workspace's controls.
#include "workstation/workspace/workspace_layout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/temp_app_dir.h"

namespace {

using namespace workstation;
using testing_support::TempAppDir;

// One Screen.CFG row in its columns.
std::string Row(int level, const char* id, int top, int height, const std::string& left, int width,
                const char* name = "") {
  char line[80];
  // The columns have fixed places, counted from 0: level at 2, id from 4, top from 9, height from
  // 14, left from 19, width from 24 and the name from 29.
  std::snprintf(line, sizeof line, "  %d %4s %4d %4d %4s %4d %s", level, id, top, height, left.c_str(), width, name);
  std::string out = line;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  // An empty name leaves the blank in front of it; with that cut off, the row ends behind its
  // width.
  return out + "\r\n";
}

struct Model {
  ui::Dialog dialog{"CTest", "", ui::Rect{0, 0, 100, 100}};
  Model() {
    // The numbered controls and the toolbar start hidden with an empty rectangle, so one that is
    // visible or has a size was placed by the layout.
    for (int id = 1008; id <= 1027; ++id) dialog.Add(ui::Kind::Static, id, ui::Rect{}).Hide();
    dialog.Add(ui::Kind::Toolbar, 0xE800, ui::Rect{}).Hide();
    dialog.Add(ui::Kind::Tooltip, 0x7FFE, ui::Rect{});
  }
  ui::Rect At(int id) { return dialog.Item(id).rect(); }
};

TEST(WorkspaceLayout, RowsNamedForTheClassComboAndTheLoanFieldFollowTheirConditions) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", "--Other\r\n" + Row(0, "1008", 1, 1, "1", 1) + "--Tavrin\r\n" +
                                      Row(0, "----", 0, 600, "0", 900) + Row(0, "1012", 400, 20, "2", 70) +
                                      Row(0, "1015", 400, 20, "+010", 40, "IDC_TAG686") +
                                      Row(0, "1016", 400, 20, "+004", 100, "IDC_TAG686") +
                                      Row(0, "1017", 400, 20, "+010", 110, "IDC_TAG920") +
                                      Row(0, "1018", 400, 20, "+004", 200, "IDC_TAG920") +
                                      Row(0, "1019", 400, 20, "+010", 80) + Row(1, "1020", 1, 1, "1", 1));
  struct Case {
    bool tag686, tag920;
    int left1019;   // the "+" chain skips what was not placed
  } cases[] = {
      {true, true, 2 + 70 + 10 + 40 + 4 + 100 + 10 + 110 + 4 + 200 + 10},
      {false, true, 2 + 70 + 10 + 110 + 4 + 200 + 10},
      {true, false, 2 + 70 + 10 + 40 + 4 + 100 + 10},
      {false, false, 2 + 70 + 10},
  };
  // A row named IDC_TAG686 needs tag686 and one named IDC_TAG920 needs tag920. With both off 1019
  // starts at 2 + 70 + 10 = 82, right behind 1012; with both on it starts at 560.
  for (const Case& c : cases) {
    Model m;
    WorkspaceLayout layout(m.dialog, app.path(), 0);
    // The three calls build on each other: FirstPass sizes the window from the ---- row,
    // AddToolbar adds its height to that, and SecondPass sets the controls below the toolbar.
    ASSERT_TRUE(layout.FirstPass());
    layout.AddToolbar(0xE800);
    ASSERT_TRUE(layout.SecondPass({c.tag686, c.tag920}));
    EXPECT_EQ(c.tag686, layout.placed().count(1015) == 1);
    EXPECT_EQ(c.tag686, layout.placed().count(1016) == 1);
    EXPECT_EQ(c.tag920, layout.placed().count(1017) == 1);
    EXPECT_EQ(c.tag920, layout.placed().count(1018) == 1);
    EXPECT_EQ(c.tag686, m.dialog.Item(1016).visible());
    EXPECT_EQ(c.tag920, m.dialog.Item(1018).visible());
    EXPECT_EQ(c.left1019, m.At(1019).left) << c.tag686 << c.tag920;
    // Rows of another level or section are not placed.
    EXPECT_EQ(0u, layout.placed().count(1020));
    EXPECT_EQ(0u, layout.placed().count(1008));
    EXPECT_FALSE(m.dialog.Item(1008).visible());
  }
}

TEST(WorkspaceLayout, ControlRowsAreMeasuredBelowTheToolbarWhichSpansTheWindow) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", "--Tavrin\r\n" + Row(1, "----", 10, 700, "20", 1100) +
                                      Row(1, "1024", 2, 27, "2", 694) + Row(1, "1026", 578, 25, "+002", 300));
  Model m;
  WorkspaceLayout layout(m.dialog, app.path(), 1);
  ASSERT_TRUE(layout.FirstPass());
  EXPECT_EQ(1100, m.dialog.rect().width);
  EXPECT_EQ(700, m.dialog.rect().height);
  layout.AddToolbar(0xE800);
  EXPECT_EQ(700 + kToolbarHeight, m.dialog.rect().height);
  EXPECT_TRUE(m.dialog.Item(0xE800).visible());
  EXPECT_EQ((ui::Rect{0, 0, 1100, kToolbarHeight}), m.At(0xE800));
  ASSERT_TRUE(layout.SecondPass({}));
  // The tops in the file leave the toolbar out: 2 becomes 2 + kToolbarHeight, while left, width
  // and height stay as written.
  EXPECT_EQ((ui::Rect{2, 2 + kToolbarHeight, 694, 27}), m.At(1024));
  // "+" from the right edge of the row placed before: 2 + 694 + 2.
  EXPECT_EQ((ui::Rect{698, 578 + kToolbarHeight, 300, 25}), m.At(1026));
  EXPECT_EQ((std::set<int>{1024, 1026}), layout.placed());
}

TEST(WorkspaceLayout, APlusRowWithNoRowBeforeCountsFromTheLeftEdge) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", "--Tavrin\r\n" + Row(0, "----", 0, 600, "0", 900) +
                                      Row(0, "1015", 400, 20, "+010", 40, "IDC_TAG686") +
                                      Row(0, "1019", 400, 20, "+012", 80));
  Model m;
  WorkspaceLayout layout(m.dialog, app.path(), 0);
  ASSERT_TRUE(layout.FirstPass());
  layout.AddToolbar(0xE800);
  ASSERT_TRUE(layout.SecondPass({false, false}));
  // 1015 was skipped and left no right edge, so +012 counts from 0.
  EXPECT_EQ(12, m.At(1019).left);
  // Another call on the same object starts the chain afresh: 1015 is now placed at 10 and ends at
  // 50, so 1019 moves to 62.
  ASSERT_TRUE(layout.SecondPass({true, false}));
  EXPECT_EQ(10, m.At(1015).left);
  EXPECT_EQ(10 + 40 + 12, m.At(1019).left);
}

TEST(WorkspaceLayout, AWindowShorterThanItsRowsGrowsTenPixels) {
  struct Case {
    int windowHeight, lowestBottom;
  } cases[] = {{700, 600}, {620, 600}, {600, 700} /* ten pixels, however far short */, {654, 600}, {651, 600}};
  for (const Case& c : cases) {
    TempAppDir app;
    app.Write("Control/Screen.CFG", "--Tavrin\r\n" + Row(0, "----", 0, c.windowHeight, "0", 900) +
                                        Row(0, "1024", c.lowestBottom - 20, 20, "2", 100));
    Model m;
    WorkspaceLayout layout(m.dialog, app.path(), 0);
    ASSERT_TRUE(layout.FirstPass());
    layout.AddToolbar(0xE800);
    ASSERT_TRUE(layout.SecondPass({}));
    // The final height comes from the window row, without the toolbar height that AddToolbar put
    // on. Up to two pixels short still counts as fitting. For 600 and 700 the test is 602 < 700 +
    // kToolbarHeight, which holds, so the height is 610.
    int height = m.dialog.rect().height;
    // The window row's own height, and 10 more when the rows and the
    // toolbar do not fit in it.
    bool grew = c.windowHeight + 2 < c.lowestBottom + kToolbarHeight;
    EXPECT_EQ(grew ? c.windowHeight + 10 : c.windowHeight, height) << c.windowHeight << " " << c.lowestBottom;
    EXPECT_EQ(900, m.dialog.rect().width);
  }
}

TEST(WorkspaceLayout, FilesThatCannotBeReadAreReportedByPass) {
  TempAppDir app;
  Model m;
  // None of the configuration files is written here, so each call has to report its own failure.
  WorkspaceLayout layout(m.dialog, app.path(), 0);
  EXPECT_FALSE(layout.FirstPass());
  EXPECT_FALSE(layout.SecondPass({}));
  EXPECT_FALSE(layout.ApplyListWidths());
  EXPECT_FALSE(layout.ReadBytesPerRow().has_value());
}

TEST(WorkspaceLayout, ListWidthsByNameAndBytesPerRowByLevel) {
  TempAppDir app;
  ui::Dialog dialog("CTest", "", ui::Rect{0, 0, 100, 100});
  for (int id : {1008, 1009, 1022, 1023}) {
    ui::Control& list = dialog.Add(ui::Kind::ListView, id, ui::Rect{});
    // A width of 10 afterwards means that no row of the file reached the column.
    for (int col = 0; col < 3; ++col) list.InsertColumn(-1, ui::Column{"c", 10});
  }
  // The columns are level, list column, width and name. The lists have columns 0 to 2, so the last
  // row with its column 7 has to be passed over and leave the 40 of the first row in place.
  app.Write("Control/ListRow.CFG",
            "--Tavrin\r\n  1 0   40 IDC_EDITBOOKS\r\n  1 2  500 IDC_EDITAUTHOR\r\n  1 1   77 IDC_LISTBOOKS\r\n"
            "  1 2   88 IDC_LISTAUTHOR \r\n  0 0   99 IDC_LISTAUTHOR\r\n  1 7   66 IDC_EDITBOOKS\r\n");
  app.Write("Control/LineByte.CFG", "0 60\r\n\r\n1 82\r\n");
  WorkspaceLayout layout(dialog, app.path(), 1);
  ASSERT_TRUE(layout.ApplyListWidths());
  EXPECT_EQ(40, dialog.Item(1008).columns()[0].width);
  EXPECT_EQ(500, dialog.Item(1009).columns()[2].width);
  EXPECT_EQ(77, dialog.Item(1022).columns()[1].width);
  EXPECT_EQ(10, dialog.Item(1023).columns()[2].width) << "a name followed by blanks does not match";
  EXPECT_EQ(10, dialog.Item(1023).columns()[0].width) << "another level";
  // The empty line in the file is passed over, and the row for level 1 gives 82.
  EXPECT_EQ(82, layout.ReadBytesPerRow());
  WorkspaceLayout level3(dialog, app.path(), 3);
  // The file has no row for level 3, so the default of 70 is returned.
  EXPECT_EQ(70, level3.ReadBytesPerRow());
}

}  // namespace

namespace {

TEST(WorkspaceLayout, ShortRowsAndNonDigitsReadAsZeroAndNeverPlaceAnUnknownControl) {
  TempAppDir app;
  app.Write("Control/Screen.CFG",
            "--Tavrin\r\n  0 ----    0  600    0  900\r\n  0 1024\r\n  0 1026   1x   2y  3z\r\n"
            "  0 4711   10   10   10   10\r\n  x 1019   20   20   20   20\r\n  0 1027  500   20 +0a4  100\r\n");
  Model m;
  WorkspaceLayout layout(m.dialog, app.path(), 0);
  ASSERT_TRUE(layout.FirstPass());
  layout.AddToolbar(0xE800);
  ASSERT_TRUE(layout.SecondPass({}));
  // The row ends behind its id, so top, height, left and width read as 0, and only the toolbar
  // moves the control down.
  EXPECT_EQ((ui::Rect{0, kToolbarHeight, 0, 0}), m.At(1024));
  // Each number ends at its first other character: 1x, 2y and 3z give top 1, height 2 and left 3.
  // The width is missing and reads as 0.
  EXPECT_EQ((ui::Rect{3, 1 + kToolbarHeight, 0, 2}), m.At(1026));
  // A level that is not a digit counts as level 0.
  EXPECT_EQ((ui::Rect{20, 20 + kToolbarHeight, 20, 20}), m.At(1019));
  // "+0a4": the digits up to the first other character, from the right edge of 1019.
  EXPECT_EQ(40, m.At(1027).left);
  // 4711 has a full row at the right level but no control in the dialog, so it is not in the set.
  EXPECT_EQ((std::set<int>{1019, 1024, 1026, 1027}), layout.placed());
}

}  // namespace
