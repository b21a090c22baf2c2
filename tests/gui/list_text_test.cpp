// Texts in lists as the user sees them: the receivers' padded lines (name
// to 10 bytes, unit to 30, RS, the key) in the program's face, with their
// key columns lined up and no raw control byte shown or read out; a cell too
// long for its column ends with an ellipsis.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checklst.h>
#include <wx/dataview.h>

#include <cstdio>

#include "platform/ui/ui.h"
#include "platform/ui/wx/wx_text.h"
#include "tests/gui/gui_env.h"

namespace {

using gui_test::Driver;
using ui::wxb::DialogWindow;

std::string ReceiverLine(const char* name, const char* unit, const char* key) {
  char line[128];
  std::snprintf(line, sizeof line, "%-10s%-30s%c%s", name, unit, 0x1E, key);
  return line;
}

TEST(GuiListText, ReceiverLinesLineUpAndShowNoControlByte) {
  REQUIRE_DISPLAY();
  ui::Dialog dialog("CReceivers", "发送留言", ui::Rect{100, 100, 500, 200});
  dialog.SetFont(ui::Font{"宋体", 14, false});
  ui::Control& box = dialog.Add(ui::Kind::CheckListBox, 1002, ui::Rect{10, 10, 480, 120});
  box.SetItems({ReceiverLine("数据库用户", "演示大学图书馆", "0000002"), ReceiverLine("demo2", "Demo Univ.", "0000003")});
  std::vector<wxString> shown;
  std::vector<int> keyColumn;
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); })
      .Then([&](DialogWindow& w) {
        auto* list = dynamic_cast<wxCheckListBox*>(w.WidgetOf(1002));
        ASSERT_NE(nullptr, list);
        for (unsigned i = 0; i < list->GetCount(); ++i) {
          wxString line = list->GetString(i);
          shown.push_back(line);
          // Where the key begins on the line: after the 41 bytes before it.
          int before = line.Find(wxString::FromUTF8(i == 0 ? "0000002" : "0000003"));
          keyColumn.push_back(before < 0 ? -1 : list->GetTextExtent(line.Left(before)).x);
        }
        w.dialog().EndDialog(ui::IDOK);
      })
      .Start();
  dialog.DoModal();
  ASSERT_TRUE(drive.finished());
  ASSERT_EQ(2u, shown.size());
  for (const wxString& line : shown) EXPECT_EQ(wxNOT_FOUND, line.Find(wxUniChar(0x1E))) << line.utf8_str();
  EXPECT_GT(keyColumn[0], 0);
  EXPECT_EQ(keyColumn[0], keyColumn[1]);
}

TEST(GuiListText, ACutCellEndsWithAnEllipsis) {
  REQUIRE_DISPLAY();
  ui::Dialog dialog("CHits", "检索结果", ui::Rect{100, 100, 400, 200});
  ui::Control& list = dialog.Add(ui::Kind::ListView, 1022, ui::Rect{10, 10, 380, 150}, "", ui::kFullRowSelect);
  list.InsertColumn(-1, ui::Column{"题名及责任者", 120});
  list.InsertRow(-1, "古典文学大系 第二十四巻 近世小説集 / 編者 山田太郎");
  std::vector<int> modes;
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); })
      .Then([&](DialogWindow& w) {
        auto* view = dynamic_cast<wxDataViewCtrl*>(w.WidgetOf(1022));
        ASSERT_NE(nullptr, view);
        for (unsigned i = 0; i < view->GetColumnCount(); ++i) {
          auto* cell = static_cast<GtkCellRenderer*>(view->GetColumn(i)->GetRenderer()->GetGtkHandle());
          int mode = -1;
          g_object_get(cell, "ellipsize", &mode, nullptr);
          modes.push_back(mode);
        }
        w.dialog().EndDialog(ui::IDOK);
      })
      .Start();
  dialog.DoModal();
  ASSERT_TRUE(drive.finished());
  EXPECT_EQ(std::vector<int>{PANGO_ELLIPSIZE_END}, modes);
}

}  // namespace
