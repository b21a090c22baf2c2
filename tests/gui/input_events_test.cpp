// Real input on the desktop, through the X server's test extension (the
// toolkit's input simulator): clicks on a code line already picked, Enter
// in the message text, the editable combos' visible text, Ctrl clicks on a
// report list, and the calendars' month and day names. Each case runs in a
// process of its own.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/datetime.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <clocale>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>  // brings the clocks (<chrono> itself does not build with a GBK execution charset)

#include "common/contracts/search_call.h"
#include "common/pieces.h"
#include "editors/TavrinKeyGBK/search_ids.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "platform/ui/wx/native_list.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/plugin_call.h"
#include "tests/support/temp_app_dir.h"
#include "workstation/app/main_dialog.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;

// Calls the plug-in with the driver's steps running inside its dialog.
std::string CallPlugin(const testing_support::TempAppDir& app, const std::string& name, const std::string& argument,
                       Driver& drive) {
  drive.Start();
  std::string answer = gui_test::RunPlugin(app, name, argument);
  EXPECT_TRUE(drive.finished());
  return answer;
}

void ClickAt(wxPoint screen, bool withCtrl = false) {
  wxUIActionSimulator sim;
  sim.MouseMove(screen);
  if (withCtrl) sim.KeyDown(WXK_CONTROL);
  sim.MouseClick();
  if (withCtrl) sim.KeyUp(WXK_CONTROL);
}

// A step that waits until the time has passed since it was first asked.
Driver::Step Paused(std::chrono::milliseconds time) {
  auto since = std::make_shared<std::chrono::steady_clock::time_point>();
  return [since, time](DialogWindow&) {
    auto now = std::chrono::steady_clock::now();
    if (*since == std::chrono::steady_clock::time_point{}) *since = now;
    return now - *since >= time;
  };
}

// A point inside line `item` of the list box, found by its own hit test.
wxPoint PointOfLine(wxListBox* list, int item) {
  wxSize size = list->GetClientSize();
  for (int y = 1; y < size.y; ++y)
    if (list->HitTest(wxPoint(size.x / 4, y)) == item) return list->ClientToScreen(wxPoint(size.x / 4, y + 4));
  return wxPoint(-1, -1);
}

// The coded-field editor TavrinTag110: the contents element (three one-
// character codes) gets a click on one code line, a second click on the
// same line soon after (the toolkit takes it for a double click), a third
// one once the double-click time has passed: first, second and third
// position; a click on another line writes the first position again. After
// each pick the list is filled again from its top, nothing selected.
TEST(GuiInput, ClicksOnOneCodeLineWriteItAgainAndAgain) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  constexpr int kList = 1022, kContents = 1013;
  std::vector<int> topsAfterPicks, selectedAfterPicks;
  wxString shownField;
  Driver drive;
  auto contentsAt = [&](long position) {
    return [&, position](DialogWindow& w) {
      auto* edit = static_cast<wxTextCtrl*>(w.WidgetOf(kContents));
      long from = -1, to = -1;
      edit->GetSelection(&from, &to);
      return wxWindow::FindFocus() == edit && from == position && to == position + 1;
    };
  };
  auto clickLine = [&](const char8_t* line) {
    return [&, line](DialogWindow& w) {
      auto* list = static_cast<wxListBox*>(w.WidgetOf(kList));
      int item = list->FindString(U8(line));
      ASSERT_NE(wxNOT_FOUND, item);
      wxPoint at = PointOfLine(list, item);
      ASSERT_GE(at.y, 0) << "line " << item << " is not in view";
      ClickAt(at);
    };
  };
  auto note = [&](DialogWindow& w) {
    auto* list = static_cast<wxListBox*>(w.WidgetOf(kList));
    topsAfterPicks.push_back(list->GetTopItem());
    selectedAfterPicks.push_back(list->GetSelection());
  };
  // A click on the line, then the next position selected in the element.
  auto pick = [&](const char8_t* line, long next) {
    drive.Then(clickLine(line)).Until(contentsAt(next)).Then(note);
  };
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown() && wxWindow::FindFocus() == w.WidgetOf(1005); })
      .Then([](DialogWindow& w) { ClickAt(w.WidgetOf(kContents)->GetScreenRect().GetLeftTop() + wxPoint(4, 4)); })
      .Until(contentsAt(0));
  pick(u8"a=书目", 1);
  pick(u8"a=书目", 2);
  drive.Until(Paused(std::chrono::milliseconds(800)));
  pick(u8"a=书目", 0);
  pick(u8"c=索引", 1);
  drive.Then([&](DialogWindow& w) {
    shownField = w.WidgetOf(1003)->GetLabel();
    w.dialog().Dispatch(ui::Event{ui::IDOK, ui::Notify::Clicked});
  });
  std::string answer =
      CallPlugin(app, "TavrinTag110", common::JoinPieces({app.path(), "  @aafaaxyz0yy0", "0", "0"}), drive);
  EXPECT_EQ("$QRN$C=  @aafaacaa0yy0", answer);
  EXPECT_EQ(U8(u8"  @aafaacaa0yy0"), shownField);
  EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), topsAfterPicks) << "the list shows its first line after every pick";
  EXPECT_EQ((std::vector<int>(4, wxNOT_FOUND)), selectedAfterPicks);
}

// TavrinTagGBK: the first indicator's value picked from its list, typed
// over, then picked again from the list shown anew.
TEST(GuiInput, AnIndicatorValuePickedAgainAfterTypingIsWritten) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  constexpr int kFirst = 1004, kFirstList = 1006;
  Driver drive;
  auto listShown = [](DialogWindow& w) { return w.WidgetOf(kFirstList)->IsShown(); };
  auto firstIs = [](const char* value) {
    return [value](DialogWindow& w) { return w.dialog().GetItemText(kFirst) == value; };
  };
  auto clickFirst = [](DialogWindow& w) { ClickAt(w.WidgetOf(kFirst)->GetScreenRect().GetLeftTop() + wxPoint(3, 3)); };
  auto pickZero = [](DialogWindow& w) {
    auto* list = static_cast<wxListBox*>(w.WidgetOf(kFirstList));
    int item = list->FindString(U8(u8"0-无检索意义"));
    ASSERT_NE(wxNOT_FOUND, item);
    ClickAt(PointOfLine(list, item));
  };
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); })
      .Then(clickFirst)
      .Until(listShown)
      .Then(pickZero)
      .Until(firstIs("0"))
      .Then(clickFirst)
      .Until(listShown)
      .Then([](DialogWindow&) {
        wxUIActionSimulator sim;
        sim.Char('a', wxMOD_CONTROL);
        sim.Text("1");
      })
      .Until(firstIs("1"))
      .Until(Paused(std::chrono::milliseconds(800)))
      .Then(pickZero)
      .Until(firstIs("0"))
      .Then([](DialogWindow& w) { w.dialog().Dispatch(ui::Event{ui::IDOK, ui::Notify::Clicked}); });
  EXPECT_EQ("$QRN$C=2000 @a题名",
            CallPlugin(app, "TavrinTagGBK", common::JoinPieces({app.path(), "2001 @a题名", "Books", "0", "0"}), drive));
}

// TavrinNewsWrite's message text keeps Enter: Return, the keypad's Enter,
// and Return with Shift or Ctrl each start a new line; the dialog stays
// open.
// Steps in TavrinNewsWrite: a click in the message text, the keys, then
// the dialog left once the text shows want (the text seen last in text).
Driver& TypeMessage(Driver& drive, std::function<void(wxUIActionSimulator&)> keys, const std::string& want,
                    std::string& text) {
  constexpr int kText = 1003;
  return drive.Until([](DialogWindow& w) { return w.dialog().caption() == "发送留言" && w.frame()->IsShown(); })
      .Then([](DialogWindow& w) { ClickAt(w.WidgetOf(kText)->GetScreenRect().GetLeftTop() + wxPoint(10, 10)); })
      .Until([](DialogWindow& w) { return wxWindow::FindFocus() == w.WidgetOf(kText); })
      .Then([keys](DialogWindow&) {
        wxUIActionSimulator sim;
        keys(sim);
      })
      .Until([&text, want](DialogWindow& w) { return (text = w.dialog().GetItemText(kText)) == want; })
      .Then([](DialogWindow& w) { w.UserEvent(ui::Event{ui::IDCANCEL, ui::Notify::Clicked}); });
}

// TavrinNewsWrite's argument: a server that is never asked, the own vekid,
// user type C, tooltips on.
std::string SendArgument(const testing_support::TempAppDir& app) {
  return common::JoinPieces({app.path(), "/q", "127.0.0.1", "1", "0000001", "", "C", "0", "1"});
}

TEST(GuiInput, EnterInTheMessageTextStartsANewLine) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  const std::string want = "line one\r\nline two\r\nthree\r\nfour\r\nfive";
  std::string text;
  Driver drive;
  TypeMessage(
      drive,
      [](wxUIActionSimulator& sim) {
        sim.Text("line one");
        sim.Char(WXK_RETURN);
        sim.Text("line two");
        sim.Char(WXK_NUMPAD_ENTER);
        sim.Text("three");
        sim.Char(WXK_RETURN, wxMOD_SHIFT);
        sim.Text("four");
        sim.Char(WXK_RETURN, wxMOD_CONTROL);
        sim.Text("five");
      },
      want, text);
  EXPECT_EQ("$QRN$C=正常退出", CallPlugin(app, "TavrinNewsWrite", SendArgument(app), drive));
  EXPECT_EQ(want, text);
}

// The same text typed with the message dialog opened from a running window
// with a default button, as the workspace opens it: Enter belongs to the
// message dialog alone, the window behind it sees no key.
class COwnerDialog : public ui::Dialog {
 public:
  explicit COwnerDialog(const testing_support::TempAppDir& app)
      : Dialog("COwnerDialog", "工作台", ui::Rect{20, 20, 300, 120}), app_(app) {
    Add(ui::Kind::Button, ui::IDOK, ui::Rect{10, 10, 80, 24}, "确定", ui::kDefaultButton);
  }
  bool OnInitDialog() override {
    SetTimer(1, 10);
    return true;
  }
  void OnTimer(int) override {
    KillTimer(1);
    answer = gui_test::RunPlugin(app_, "TavrinNewsWrite", SendArgument(app_));
    EndDialog(ui::IDCANCEL);
  }
  void OnOK() override { ++defaultClicks; }
  bool PreTranslateMessage(const ui::Message& message) override {
    if (message.kind == ui::Message::KeyDown) ++keysSeen;
    return false;
  }
  std::string answer;
  int defaultClicks = 0, keysSeen = 0;

 private:
  const testing_support::TempAppDir& app_;
};

TEST(GuiInput, EnterInTheMessageTextOpenedFromAWindowStartsANewLine) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  std::string text;
  Driver drive;
  TypeMessage(
      drive,
      [](wxUIActionSimulator& sim) {
        sim.Text("one");
        sim.Char(WXK_RETURN);
        sim.Text("two");
      },
      "one\r\ntwo", text)
      .Start();
  COwnerDialog owner(app);
  owner.DoModal();
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ("$QRN$C=正常退出", owner.answer);
  EXPECT_EQ("one\r\ntwo", text);
  EXPECT_EQ(0, owner.defaultClicks);
  EXPECT_EQ(0, owner.keysSeen);
}

// How far the entry of a combo is scrolled: 0 when it shows its text from
// the start.
int ScrollOffset(wxWindow* combo) {
  GtkWidget* entry = gtk_bin_get_child(GTK_BIN(combo->GetHandle()));
  int offset = -1;
  if (entry && GTK_IS_ENTRY(entry)) g_object_get(entry, "scroll-offset", &offset, nullptr);
  return offset;
}

// The search editor's combos hold items of a label, blanks and a code part
// wider than the combo: each shows its label, the focused one as well, with
// the caret at the start.
TEST(GuiInput, EditableCombosShowTheirLabels) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  std::vector<std::string> scrolled;
  int settle = 0;
  bool databaseFocused = false;
  long caret = -1;
  Driver drive;
  drive.Until([&](DialogWindow& w) { return w.frame()->IsShown() && ++settle > 10; })
      .Then([&](DialogWindow& w) {
        auto* database = static_cast<wxComboBox*>(w.WidgetOf(keygbk::IDC_DATABASE));
        databaseFocused = wxWindow::FindFocus() == database;
        caret = database->GetInsertionPoint();
        for (int id : {keygbk::IDC_DATABASE, keygbk::IDC_KEY1, keygbk::IDC_KEY2, keygbk::IDC_KEY3, keygbk::IDC_KEY4}) {
          auto* combo = static_cast<wxComboBox*>(w.WidgetOf(id));
          if (int offset = ScrollOffset(combo); offset != 0)
            scrolled.push_back(std::to_string(id) + " by " + std::to_string(offset) + ": " + combo->GetValue().utf8_string());
        }
        w.UserEvent(ui::Event{ui::IDCANCEL, ui::Notify::Clicked});
      });
  CallPlugin(app, "TavrinKeyGBK", keygbk::ToArgument(app.path(), 0), drive);
  EXPECT_TRUE(databaseFocused);
  EXPECT_EQ(0, caret);
  EXPECT_EQ(std::vector<std::string>{}, scrolled);
}

// A report list with the hit list's style: a click, then
// a click with Ctrl on another row; each click is told after its selection,
// and the second one finds both rows selected.
class CRowsDialog : public ui::Dialog {
 public:
  CRowsDialog() : Dialog("CRowsDialog", "检中记录", ui::Rect{40, 40, 420, 260}) {}
  bool OnInitDialog() override {
    ui::Control& rows = Add(ui::Kind::ListView, kRows, ui::Rect{10, 10, 400, 200}, "", workstation::kHitListStyle);
    rows.InsertColumn(-1, ui::Column{"序号", 40});
    rows.InsertColumn(-1, ui::Column{"题名及责任者", 300});
    for (const char* title : {"日本历史", "雪国", "古都", "千只鹤"}) {
      int row = rows.InsertRow(-1, std::to_string(rows.RowCount() + 1));
      rows.SetCellText(row, 1, title);
    }
    Bind(kRows, ui::Notify::Clicked, [this](const ui::Event&) {
      std::vector<int> selected;
      for (int r = 0; r < Item(kRows).RowCount(); ++r)
        if (Item(kRows).RowSelected(r)) selected.push_back(r);
      clicks.push_back(selected);
    });
    return true;
  }
  static constexpr int kRows = 1022;
  std::vector<std::vector<int>> clicks;
};

wxPoint PointOfRow(wxDataViewCtrl* list, int row) {
  wxSize size = list->GetSize();
  for (int y = 1; y < size.y; ++y) {
    wxPoint at = list->ClientToScreen(wxPoint(size.x / 2, y));
    if (ui::wxb::RowAtScreenPoint(list, at) == row) return at + wxPoint(0, 4);
  }
  return wxPoint(-1, -1);
}

TEST(GuiInput, ACtrlClickAddsASecondRowToTheHitList) {
  REQUIRE_DISPLAY();
  CRowsDialog dialog;
  Driver drive;
  auto click = [](int row, bool withCtrl) {
    return [row, withCtrl](DialogWindow& w) {
      wxPoint at = PointOfRow(static_cast<wxDataViewCtrl*>(w.WidgetOf(CRowsDialog::kRows)), row);
      ASSERT_GE(at.y, 0) << "row " << row << " not found";
      ClickAt(at, withCtrl);
    };
  };
  drive.Until([](DialogWindow& w) { return w.frame()->IsShown(); })
      .Then(click(1, false))
      .Until([&](DialogWindow&) { return dialog.clicks.size() == 1; })
      .Then(click(3, true))
      .Until([&](DialogWindow&) { return dialog.clicks.size() == 2; })
      .Then([](DialogWindow& w) { w.dialog().EndDialog(ui::IDOK); })
      .Start();
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ((std::vector<std::vector<int>>{{1}, {1, 3}}), dialog.clicks);
}

// The calendars speak the program's language: the month and day names are
// those of zh_CN.
TEST(GuiInput, TimeNamesAreChinese) {
  REQUIRE_DISPLAY();
  EXPECT_EQ(0, std::string(std::setlocale(LC_TIME, nullptr)).rfind("zh_CN", 0)) << std::setlocale(LC_TIME, nullptr);
  EXPECT_EQ(U8(u8"十二月"), wxDateTime::GetMonthName(wxDateTime::Dec));
  EXPECT_EQ(U8(u8"日"), wxDateTime::GetWeekDayName(wxDateTime::Sun, wxDateTime::Name_Abbr));
  // The native calendar reads its names with strftime and turns them into
  // UTF-8 by the character set of LC_CTYPE; a failed turn shows "(null)".
  char month[64];
  std::tm december{};
  december.tm_mon = 11;
  december.tm_mday = 1;
  ASSERT_GT(std::strftime(month, sizeof month, "%B", &december), 0u);
  gchar* shown = g_locale_to_utf8(month, -1, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, shown) << "the calendar would show (null)";
  EXPECT_STREQ(U8(u8"十二月").utf8_str().data(), shown);
  g_free(shown);
}

}  // namespace
