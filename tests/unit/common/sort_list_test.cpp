/*
 * Drives a sortable list inside a dialog and reads the results back from the list's control, so
 * sorting, editing, colours and column widths are checked as the control holds them. Columns are
 * added before rows, and rows before sorts and edits, because cells are addressed by row and
 * column index. A sort moves whole rows, so an index used before it may name another row
 * afterwards.
 */
#include "common/frames/sort_list.h"

#include <gtest/gtest.h>

namespace {

// The list view must be in the dialog under id 1001 before the list attaches to it. The dialog is
// also declared first, so it is built before the list and destroyed after it.
class SortListTest : public ::testing::Test {
 protected:
  SortListTest() : dialog_("CTest", "t", ui::Rect{0, 0, 400, 300}) {
    dialog_.Add(ui::Kind::ListView, 1001, ui::Rect{0, 0, 300, 200});
    list_.Attach(dialog_, 1001);
  }
  std::vector<std::string> Column(int c) {
    std::vector<std::string> out;
    for (int r = 0; r < list_.control().RowCount(); ++r) out.push_back(list_.control().CellText(r, c));
    return out;
  }
  ui::Dialog dialog_;
  common::CSortListCtrl list_;
};

TEST_F(SortListTest, AddColumnsFromCaptionAndWidthPairs) {
  EXPECT_TRUE(list_.AddColumns("数据库,0;记录ID,0;序号,36;题名及责任者,370"));
  ASSERT_EQ(4, list_.GetColumnCount());
  EXPECT_EQ(0, list_.control().columns()[0].width);   // present, not visible
  EXPECT_EQ("题名及责任者", list_.control().columns()[3].caption);
  EXPECT_EQ(370, list_.control().columns()[3].width);
}

TEST_F(SortListTest, NumbersDatesAndTexts) {
  list_.AddColumns("n,40;d,80;t,80");
  list_.AddRow({"10", "01/01/2016", "b"});
  list_.AddRow({"9", "28/02/2015", "a"});
  list_.AddRow({"100", "15/01/2016", "c"});
  list_.SortByColumn(0, true);
  EXPECT_EQ((std::vector<std::string>{"9", "10", "100"}), Column(0));
  // Dates compare as day/month/year: 28/02/2015 comes first by its year, although as plain text it
  // would come last.
  list_.SortByColumn(1, true);
  EXPECT_EQ((std::vector<std::string>{"28/02/2015", "01/01/2016", "15/01/2016"}), Column(1));
  EXPECT_EQ((std::vector<std::string>{"9", "10", "100"}), Column(0));   // rows move whole
  list_.SortByColumn(2, false);
  EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), Column(2));
  EXPECT_EQ(2, list_.control().sortColumn());
  EXPECT_FALSE(list_.control().sortAscending());
}

TEST_F(SortListTest, SecondClickReversesAnotherColumnSortsAscending) {
  list_.AddColumns("n,40;t,80");
  list_.AddRow({"2", "x"});
  list_.AddRow({"1", "y"});
  list_.AddRow({"3", "w"});
  list_.OnColumnClick(0);
  EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), Column(0));
  // This click goes through the dialog's dispatch instead of a direct call, so it also proves that
  // attaching connected the list to its control's notifications. Column 0 is already ascending, so
  // the order turns round.
  dialog_.Dispatch(ui::Event{1001, ui::Notify::ColumnClicked, -1, 0});
  EXPECT_EQ((std::vector<std::string>{"3", "2", "1"}), Column(0));
  list_.OnColumnClick(1);
  EXPECT_EQ((std::vector<std::string>{"w", "x", "y"}), Column(1));
  EXPECT_TRUE(list_.ascending());
}

TEST_F(SortListTest, MixedKeysStayCorrectAndStable) {
  // The comparison looks at the first key's form only, which is no strict
  // weak order; the sort must still give a sequence without losing rows.
  list_.AddColumns("k,40;i,40");
  const char* keys[] = {"b", "10", "", "a", "01/02/2003", "2", "", "zz", "1"};
  // The second column holds each row's insertion number, which identifies the row after the sort
  // whatever its key.
  for (int i = 0; i < 9; ++i) list_.AddRow({keys[i], std::to_string(i)});
  list_.SortByColumn(0, true);
  ASSERT_EQ(9, list_.control().RowCount());
  auto ids = Column(1);
  // The numbers are sorted here because the sequence of mixed keys is not fixed; a lost or doubled
  // row would still show as a gap or a repeat.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}), ids);
  // Equal keys keep their order.
  std::vector<std::string> empties;
  for (int r = 0; r < 9; ++r)
    if (list_.control().CellText(r, 0).empty()) empties.push_back(list_.control().CellText(r, 1));
  EXPECT_EQ((std::vector<std::string>{"2", "6"}), empties);
}

TEST_F(SortListTest, CompareRowsTable) {
  using C = common::CSortListCtrl;
  EXPECT_EQ(-1, C::CompareRows("9", "10"));
  EXPECT_EQ(1, C::CompareRows("10", "9"));
  // An empty key compares like the number 0, so the two are equal, not ordered by length.
  EXPECT_EQ(0, C::CompareRows("", "0"));
  EXPECT_EQ(-1, C::CompareRows("28/02/2015", "01/01/2016"));
  EXPECT_EQ(1, C::CompareRows("02/01/2016", "01/01/2016"));
  EXPECT_EQ(-1, C::CompareRows("abc", "abd"));
}

TEST_F(SortListTest, CellColoursAndHeaderWidths) {
  list_.AddColumns("a,10;b,20");
  list_.AddRow({"x", "y"});
  list_.SetCellColors(0, 1, 0xB4B4B4, 0xFFFFFF);
  list_.SetCellColors(5, 1, 1, 1);   // ignored
  list_.SetCellColors(0, 9, 1, 1);   // ignored
  EXPECT_EQ(0xB4B4B4, list_.control().CellAt(0, 1)->textColour);
  auto saved = list_.header.Save();
  // The saved layout starts with the column count, followed by the widths: two columns of 10 and
  // 20 give {2, 10, 20}. Loading compares that count first, so a layout stored for other columns
  // is left unused.
  EXPECT_EQ((std::vector<int>{2, 10, 20}), saved);
  list_.header.Load({3, 1, 2, 3});   // other column count: nothing changes
  EXPECT_EQ(10, list_.control().columns()[0].width);
  list_.header.Load({2, 15, 25});
  EXPECT_EQ(25, list_.control().columns()[1].width);
  ui::Rect r;
  EXPECT_TRUE(list_.GetCellRect(0, 1, r));
  // The second cell starts where the first column ends, at the width of 15 loaded just above.
  EXPECT_EQ(15, r.left);
  EXPECT_FALSE(list_.GetCellRect(1, 0, r));
}

TEST_F(SortListTest, RowEditsFollowTheRowThroughASort) {
  list_.AddColumns("a,10;b,20");
  list_.AddRow({"2", "two"});
  list_.AddRow({"1", "one"});
  list_.SetCellColors(0, 1, 0xB4B4B4, 0xFFFFFF);
  EXPECT_TRUE(list_.SetCellText(0, 1, "TWO"));
  EXPECT_FALSE(list_.SetCellText(2, 0, "x"));    // beyond the rows
  EXPECT_FALSE(list_.SetCellText(0, 2, "x"));    // beyond the columns
  EXPECT_FALSE(list_.SetCellText(-1, 0, "x"));
  list_.SortByColumn(0, true);
  // Ascending order puts "1" on top, so the edited row moves from index 0 to 1 and takes its new
  // text and its colours along.
  EXPECT_EQ((std::vector<std::string>{"2", "TWO"}), list_.GetRowTexts(1));
  EXPECT_EQ(0xB4B4B4, list_.control().CellAt(1, 1)->textColour);
  EXPECT_EQ(1, list_.FindRow(1, "TWO"));
  // A search matches the whole cell text; a mere beginning such as "TW" finds nothing and gives
  // -1.
  EXPECT_EQ(-1, list_.FindRow(1, "TW"));
  EXPECT_TRUE(list_.GetRowTexts(7).empty());
  list_.DeleteRow(9);   // ignored
  list_.DeleteRow(0);
  ASSERT_EQ(1, list_.GetRowCount());
  // Deleting row 0 removes "1", and the edited row moves up to index 0.
  EXPECT_EQ("TWO", list_.control().CellText(0, 1));
  // Redrawing keeps the cell as it is, out of range is ignored.
  list_.RedrawCell(0, 1);
  list_.RedrawCell(3, 1);
  list_.RedrawCell(0, -1);
  EXPECT_EQ(0xB4B4B4, list_.control().CellAt(0, 1)->textColour);
  EXPECT_EQ(0xFFFFFF, list_.control().CellAt(0, 1)->backColour);
}

}  // namespace
