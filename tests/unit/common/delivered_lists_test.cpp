// The delivered column widths (Control/ListRow.CFG) leave each list room for
// a vertical scroll bar at every level: no column lies out of sight behind
// it once the rows outgrow the list.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/layout_files.h"
#include "tests/support/temp_app_dir.h"

namespace {

// A vertical scroll bar and the list's frame on both sides.
constexpr int kScrollBarRoom = 22;

struct DeliveredList {
  const char* section;
  const char* name;   // the list's name in ListRow.CFG
  int id;             // its control row in Screen.CFG
};

TEST(DeliveredLists, ColumnsLeaveRoomForAScrollBar) {
  testing_support::TempAppDir app(true);
  const DeliveredList lists[] = {
      {"--Tavrin", "IDC_EDITBOOKS", 1008},  {"--Tavrin", "IDC_EDITAUTHOR", 1009},
      {"--Tavrin", "IDC_LISTBOOKS", 1022},  {"--Tavrin", "IDC_LISTAUTHOR", 1023},
      {"--TavrinNewsRead", "IDC_LIST", 1001}, {"--TavrinNewsCheck", "IDC_LIST", 1001},
      {"--TavrinAddress", "IDC_LIST", 1001},
  };
  for (const DeliveredList& list : lists) {
    for (int level = 0; level <= 3; ++level) {
      SCOPED_TRACE(std::string(list.section) + " " + list.name + " level " + std::to_string(level));
      auto screen = common::ReadScreenRows(app.File("Control/Screen.CFG"), list.section, level);
      auto columns = common::ReadListRows(app.File("Control/ListRow.CFG"), list.section, level);
      ASSERT_TRUE(screen && columns);
      int width = -1, total = 0;
      for (const auto& row : *screen)
        if (!row.window && row.id == list.id) width = row.width;
      for (const auto& column : *columns)
        if (column.name == list.name) total += column.width;
      ASSERT_GT(width, 0) << "no control row " << list.id;
      ASSERT_GT(total, 0);
      EXPECT_LE(total + kScrollBarRoom, width);
    }
  }
}

}  // namespace
