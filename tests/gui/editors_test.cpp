// The six field editors loaded from the built application folder and shown
// by the wx backend: each window with its Chinese caption and a screenshot;
// real mouse clicks on two code lines of TavrinTag105, which fill element 0
// and select the next position; a real click on a day of TavrinTag100's
// calendar, which writes the date into the field.
#include <gtest/gtest.h>
#include <wx/calctrl.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "common/pieces.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;

// Calls the plug-in with the driver's steps running inside its dialog.
std::string CallEditor(const testing_support::TempAppDir& app, const std::string& name,
                       const std::vector<std::string>& pieces, Driver& drive) {
  auto library = plugin::Library::Load(app.path(), name);
  EXPECT_TRUE(library);
  if (!library) return {};
  std::vector<std::string> all = {app.path()};
  all.insert(all.end(), pieces.begin(), pieces.end());
  plugin::CallResult r = library->CallDialog(common::JoinPieces(all));
  library.reset();
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  return r.answer;
}

void Click(wxWindow* widget, wxPoint at) {
  wxUIActionSimulator sim;
  sim.MouseMove(widget->ClientToScreen(at));
  sim.MouseClick();
}

// A point inside line `item` of the list, found by the list's own hit test.
wxPoint PointOfLine(wxListBox* list, int item) {
  wxSize size = list->GetClientSize();
  for (int y = 1; y < size.y; ++y)
    if (list->HitTest(wxPoint(size.x / 4, y)) == item) return wxPoint(size.x / 4, y + 4);
  return wxPoint(-1, -1);
}

struct Shown {
  const char* name;
  const char8_t* caption;
  std::string field;
  std::vector<std::string> tail;
  int labelId;
  const char8_t* label;
};

void PrintTo(const Shown& e, std::ostream* os) { *os << e.name; }

class GuiEditorShown : public testing::TestWithParam<Shown> {};

// One editor per process: CTest runs each case on its own (see the
// CMakeLists), so every screenshot is of the first window of its process.
TEST_P(GuiEditorShown, ShowsItsWindow) {
  REQUIRE_DISPLAY();
  const Shown& e = GetParam();
  testing_support::TempAppDir app(true);
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-" + e.name + ".png";
  int colours = 0, polls = 0;
  Driver drive;
  drive
      // Shown, and drawn: a few rounds of the loop after it is shown.
      .Until([&](DialogWindow& w) { return w.frame()->IsShown() && ++polls > 5; })
      .Then([&](DialogWindow& w) {
        EXPECT_EQ(U8(e.caption), w.frame()->GetTitle());
        auto* label = dynamic_cast<wxStaticText*>(w.WidgetOf(e.labelId));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(U8(e.label), label->GetLabel());
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Then([](DialogWindow& w) { w.dialog().Close(); })
      .Start();
  std::vector<std::string> pieces = {e.field};
  pieces.insert(pieces.end(), e.tail.begin(), e.tail.end());
  pieces.push_back("1");
  pieces.push_back("0");
  EXPECT_EQ("$QRN$C=放弃", CallEditor(app, e.name, pieces, drive));
  EXPECT_TRUE(drive.finished());
  EXPECT_GT(colours, 8) << shot;
}

INSTANTIATE_TEST_SUITE_P(
    Editors, GuiEditorShown,
    testing::Values(
        Shown{"TavrinTagHAD", u8"头标区编辑", "01234nam0 2200289   45  ", {}, 1004, u8"记录状态"},
        Shown{"TavrinTag100", u8"100字段编辑", "  @a20150310d2015    km y0jpny0103    ea", {}, 1026, u8"题名文字代码"},
        Shown{"TavrinTag105", u8"105字段编辑", "  @aa   y   000yy", {}, 1010, u8"纪念文集指示符"},
        Shown{"TavrinTag106", u8"106字段编辑", "  @ar", {}, 1004, u8"文学资料代码--载体标识"},
        Shown{"TavrinTag110", u8"110字段编辑", "  @aafaa   0yy0", {}, 1020, u8"累积索引获得方式代码"},
        Shown{"TavrinTagGBK", u8"变长字段编辑", "2001 @a红楼梦@f曹雪芹", {"Books"}, 1003, u8"指示符2: 未定义"}),
    [](const testing::TestParamInfo<Shown>& info) { return std::string(info.param.name); });

TEST(GuiEditors, ClicksOnTwoCodeLinesFillTheIllustrationsElement) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  constexpr int kList = 1018, kIllustrations = 1005;
  long from = -1, to = -1;
  wxString shownField, shownElement;
  bool focused = false;
  Driver drive;
  auto clickLine = [&](int item) {
    return [&, item](DialogWindow& w) {
      auto* list = static_cast<wxListBox*>(w.WidgetOf(kList));
      wxPoint at = PointOfLine(list, item);
      ASSERT_GE(at.y, 0) << "line " << item << " not found";
      Click(list, at);
    };
  };
  // After each click the focus timer gives the element's edit back its
  // focus with the next position selected.
  auto settled = [&](long wantFrom) {
    return [&, wantFrom](DialogWindow& w) {
      auto* edit = static_cast<wxTextCtrl*>(w.WidgetOf(kIllustrations));
      edit->GetSelection(&from, &to);
      return wxWindow::FindFocus() == edit && from == wantFrom;
    };
  };
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); })
      .Until(settled(0))
      .Then(clickLine(0))
      .Until(settled(1))
      .Then(clickLine(1))
      .Until(settled(2))
      .Then([&](DialogWindow& w) {
        auto* edit = static_cast<wxTextCtrl*>(w.WidgetOf(kIllustrations));
        focused = wxWindow::FindFocus() == edit;
        shownElement = edit->GetValue();
        shownField = static_cast<wxStaticText*>(w.WidgetOf(1003))->GetLabel();
        w.dialog().Dispatch(ui::Event{ui::IDOK, ui::Notify::Clicked});
      })
      .Start();
  std::string answer = CallEditor(app, "TavrinTag105", {"  @a        000yy", "0", "0"}, drive);
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ("$QRN$C=  @aab      000yy", answer);
  EXPECT_TRUE(focused);
  EXPECT_EQ(2, from);
  EXPECT_EQ(3, to);
  EXPECT_EQ(U8(u8"ab  "), shownElement);
  EXPECT_EQ(U8(u8"  @aab      000yy"), shownField);
}

TEST(GuiEditors, AClickOnACalendarDayWritesTheEnteredDate) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  constexpr int kCalendar = 1029;
  wxDateTime picked;
  std::string modelField;
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); })
      .Then([&](DialogWindow& w) {
        wxWindow* calendar = w.WidgetOf(kCalendar);
        wxSize size = calendar->GetClientSize();
        // The first day of the month is in the top row of days; the middle
        // of the lower half is a day of the second or third week.
        Click(calendar, wxPoint(size.x / 2, size.y * 3 / 4));
      })
      .Until([&](DialogWindow& w) {
        modelField = w.dialog().GetItemText(1003);
        return modelField.compare(4, 8, "20150301") != 0;
      })
      .Then([&](DialogWindow& w) {
        picked = static_cast<wxCalendarCtrl*>(w.WidgetOf(kCalendar))->GetDate();
        w.dialog().Dispatch(ui::Event{ui::IDOK, ui::Notify::Clicked});
      })
      .Start();
  std::string field = "  @a20150301d2015    km y0jpny0103    ea";
  std::string answer = CallEditor(app, "TavrinTag100", {field, "0", "0"}, drive);
  EXPECT_TRUE(drive.finished());
  ASSERT_TRUE(picked.IsValid());
  EXPECT_EQ(2015, picked.GetYear());
  EXPECT_EQ(wxDateTime::Mar, picked.GetMonth());
  EXPECT_GT(picked.GetDay(), 1);
  char date[32];
  std::snprintf(date, sizeof date, "%04d%02d%02d", picked.GetYear(), static_cast<int>(picked.GetMonth()) + 1,
                static_cast<int>(picked.GetDay()));
  EXPECT_EQ("$QRN$C=" + field.replace(4, 8, date), answer);
}

}  // namespace

namespace {

// A click on the calendar's arrow to the month before moves it there, which
// selects the same day of that month: a pick of that day. The dates the
// editor sets from code (today for the entered date of month 00, 1 January
// 2001 for date 2) write nothing.
TEST(GuiEditors, TheCalendarMovedAMonthBackWritesDate2) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  constexpr int kCalendar = 1029, kDate2 = 1011;
  Driver drive;
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); })
      .Then([](DialogWindow& w) { w.dialog().SetFocus(kDate2); })
      .Until([](DialogWindow& w) { return w.dialog().Item(kCalendar).date() == ui::Date{2001, 1, 1}; })
      .Then([](DialogWindow& w) {
        // The arrow to the month before stands first in the calendar's
        // header, at its top left corner.
        Click(w.WidgetOf(kCalendar), wxPoint(7, 10));
      })
      .Until([](DialogWindow& w) { return w.dialog().GetItemText(kDate2) == "2000"; })
      .Then([](DialogWindow& w) { w.dialog().Dispatch(ui::Event{ui::IDOK, ui::Notify::Clicked}); })
      .Start();
  std::string field = "  @a20150010d20152001km y0jpny0103    ea";
  std::string answer = CallEditor(app, "TavrinTag100", {field, "0", "0"}, drive);
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ("$QRN$C=" + field.replace(17, 4, "2000"), answer);
}

}  // namespace
