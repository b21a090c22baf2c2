// Model and widgets in step both ways, and the dialog's loop: timers, keys,
// the close box and menu commands, driven inside the running loop.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/dataview.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <map>

#include "platform/ui/ui.h"
#include "platform/ui/wx/wx_text.h"
#include "tests/gui/gui_env.h"
#include "tests/support/gbk_print.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;

// The expected events further down spell these ids as numbers, such as 1001 and 32304, so a change
// here must be made there as well.
enum {
  IDC_TITLE = 1001,
  IDC_CHECKED = 1002,
  IDC_KIND = 1003,
  IDC_RECORDS = 1004,
  IDC_YEAR = 1005,
  IDC_SAVE = 1006,
  IDT_BEFORE = 7,
  IDT_INIT = 8,
  IDM_STATS = 32304,
};

// A dialog that does nothing with its events but record them, so that a test can compare what was
// reported, in order, with what it did to the widgets.
class CSyncDialog : public ui::Dialog {
 public:
  CSyncDialog() : Dialog("CSyncDialog", "同步测试", ui::Rect{40, 40, 520, 380}) {
    // The limit counts GBK bytes, not characters: 6 leaves room for three Chinese characters of
    // two bytes each.
    Add(ui::Kind::Edit, IDC_TITLE, {10, 10, 240, 26}).SetLimit(6);
    Add(ui::Kind::CheckBox, IDC_CHECKED, {10, 44, 200, 24}, "已审核");
    Add(ui::Kind::ComboBox, IDC_KIND, {10, 76, 200, 30}, "", ui::kDropList).SetItems({"图书", "期刊", "论文"});
    auto& list = Add(ui::Kind::ListView, IDC_RECORDS, {10, 114, 480, 150}, "", ui::kFullRowSelect | ui::kSingleSelect);
    // An index of -1 appends, so the columns and rows keep the order in which they are added.
    list.InsertColumn(-1, {"题名", 240});
    list.InsertColumn(-1, {"责任者", 200});
    for (const char* title : {"红楼梦", "呐喊", "围城"}) list.InsertRow(-1, title);
    Add(ui::Kind::Edit, IDC_YEAR, {260, 10, 80, 26}, "", ui::kDigitsOnly).SetLimit(4);
    Add(ui::Kind::Button, IDC_SAVE, {380, 300, 100, 30}, "保存", ui::kDefaultButton);
    // Each control is bound to all three codes, even those it is not expected to send, so that a
    // stray notice is recorded and breaks the exact comparisons in the tests.
    for (int id : {IDC_TITLE, IDC_CHECKED, IDC_KIND, IDC_RECORDS, IDC_YEAR, IDC_SAVE})
      for (auto code : {ui::Notify::TextChanged, ui::Notify::Clicked, ui::Notify::SelChanged})
        Bind(id, code, [this](const ui::Event& e) { events.push_back(e); });
    Bind(IDM_STATS, ui::Notify::Command, [this](const ui::Event& e) { events.push_back(e); });
    // Set before the loop runs: it must fire once the loop does.
    SetTimer(IDT_BEFORE, 15);
  }

  // Starts the second timer from inside the dialog's start-up, so the timer test covers one set
  // before DoModal and one set during it.
  bool OnInitDialog() override {
    SetTimer(IDT_INIT, 15);
    SetMenu({ui::MenuItem{0, "统计", true, false, {ui::MenuItem{IDM_STATS, "记录统计"}}}});
    return true;
  }
  void OnTimer(int id) override { ++ticks[id]; }

  // The events seen, as "id:code:item".
  std::vector<std::string> Seen() const {
    std::vector<std::string> out;
    // The item is -1 for events that carry no row or index, as for a check box.
    for (const auto& e : events)
      out.push_back(std::to_string(e.id) + ":" + ui::NotifyName(e.code) + ":" + std::to_string(e.item));
    return out;
  }

  std::vector<ui::Event> events;
  // Ticks by timer id; reading an id that has not fired adds a zero entry.
  std::map<int, int> ticks;
};

// The cast checks the toolkit class as well as the id, so a control realised as the wrong kind of
// widget is reported with its number.
template <class W>
W* Widget(DialogWindow& w, int id) {
  auto* widget = dynamic_cast<W*>(w.WidgetOf(id));
  EXPECT_NE(nullptr, widget) << "no widget of the expected type for control " << id;
  return widget;
}

// The report list's rows as the native list shows them.
wxDataViewItem RowItem(wxDataViewCtrl* list, int row) {
  // The cast relies on the list being backed by a virtual list model, where an item stands for a
  // row position.
  return static_cast<wxDataViewVirtualListModel*>(list->GetModel())->GetItem(row);
}
int RowCount(wxDataViewCtrl* list) {
  return static_cast<int>(static_cast<wxDataViewVirtualListModel*>(list->GetModel())->GetCount());
}
wxString CellText(wxDataViewCtrl* list, int row, int column) {
  // Reads through the model attached to the widget and not through the dialog's control, so a
  // change that never reached the native side shows up.
  wxVariant value;
  list->GetModel()->GetValue(value, RowItem(list, row), column);
  return value.GetString();
}

// What the toolkit sends when the user acts on a widget.
void SendCommand(wxWindow* widget, wxEventType type, int value) {
  // Setting a check box or choice from code sends no event in wxWidgets, so the tests change the
  // widget first and then send the event a user's action would cause. It is handled before this
  // returns.
  wxCommandEvent event(type, widget->GetId());
  event.SetEventObject(widget);
  event.SetInt(value);
  widget->ProcessWindowEvent(event);
}

void SendKey(DialogWindow& w, int keyCode) {
  // The char hook goes to the top-level window ahead of the focused widget, which is how the
  // dialog sees Escape and Enter whichever control has the focus.
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = keyCode;
  key.SetEventObject(w.frame());
  w.frame()->ProcessWindowEvent(key);
}

TEST(GuiSync, ModelChangesReachTheWidgetsWithoutEchoes) {
  REQUIRE_DISPLAY();
  CSyncDialog d;
  Driver drive;
  drive
      .Then([&](DialogWindow&) {
        // The changes and the checks are separate steps, so the event loop runs between them and
        // deferred updates can reach the widgets.
        d.SetItemText(IDC_TITLE, "新题名");
        d.CheckItem(IDC_CHECKED, 1);
        d.Item(IDC_KIND).SetSelection(2);
        d.Item(IDC_RECORDS).SelectRow(1, true);
        d.Item(IDC_RECORDS).SetCellText(0, 1, "曹雪芹");
        d.Item(IDC_RECORDS).InsertRow(-1, "子夜");
      })
      .Then([&](DialogWindow& w) {
        EXPECT_EQ(U8(u8"新题名"), Widget<wxTextCtrl>(w, IDC_TITLE)->GetValue());
        EXPECT_TRUE(Widget<wxCheckBox>(w, IDC_CHECKED)->GetValue());
        EXPECT_EQ(U8(u8"论文"), Widget<wxChoice>(w, IDC_KIND)->GetStringSelection());
        auto* list = Widget<wxDataViewCtrl>(w, IDC_RECORDS);
        // Three rows from the constructor and the one appended, which therefore has index 3.
        EXPECT_EQ(4, RowCount(list));
        EXPECT_EQ(U8(u8"曹雪芹"), CellText(list, 0, 1));
        EXPECT_EQ(U8(u8"子夜"), CellText(list, 3, 0));
        EXPECT_TRUE(list->IsSelected(RowItem(list, 1)));
        EXPECT_FALSE(list->IsSelected(RowItem(list, 0)));
        EXPECT_EQ(U8(u8"题名"), list->GetColumn(0)->GetTitle());
        d.EndDialog(ui::IDOK);
      })
      .Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  EXPECT_TRUE(drive.finished());
  // The dialog's own changes are not reported back to it as user input.
  EXPECT_TRUE(d.events.empty()) << testing::PrintToString(d.Seen());
}

TEST(GuiSync, UserInputReachesTheModelAndTheHandlers) {
  REQUIRE_DISPLAY();
  CSyncDialog d;
  Driver drive;
  // wxTextCtrl::SetValue sends the text event by itself, so the first step needs no SendCommand,
  // unlike the check box and the choice.
  drive
      .Then([&](DialogWindow& w) { Widget<wxTextCtrl>(w, IDC_TITLE)->SetValue(U8(u8"书名")); })
      .Then([&](DialogWindow& w) {
        auto* box = Widget<wxCheckBox>(w, IDC_CHECKED);
        box->SetValue(true);
        SendCommand(box, wxEVT_CHECKBOX, 1);
      })
      .Then([&](DialogWindow& w) {
        auto* choice = Widget<wxChoice>(w, IDC_KIND);
        choice->SetSelection(1);
        SendCommand(choice, wxEVT_CHOICE, 1);
      })
      .Then([&](DialogWindow& w) {
        // The list control reports a selection as the user's click does.
        auto* list = Widget<wxDataViewCtrl>(w, IDC_RECORDS);
        list->Select(RowItem(list, 2));
        wxDataViewEvent changed(wxEVT_DATAVIEW_SELECTION_CHANGED, list, RowItem(list, 2));
        list->ProcessWindowEvent(changed);
      })
      .Then([&](DialogWindow&) { d.EndDialog(ui::IDOK); })
      .Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  EXPECT_TRUE(drive.finished());
  EXPECT_GBK_EQ("书名", d.GetItemText(IDC_TITLE));
  EXPECT_EQ(1, d.IsChecked(IDC_CHECKED));
  EXPECT_EQ(1, d.Item(IDC_KIND).selection());
  EXPECT_TRUE(d.Item(IDC_RECORDS).RowSelected(2));
  EXPECT_FALSE(d.Item(IDC_RECORDS).RowSelected(0));
  // One event for each act, in the order of the steps; the choice and the list carry the chosen
  // index, the other two carry -1.
  std::vector<std::string> expected = {
      "1001:text changed:-1", "1002:clicked:-1", "1003:selection changed:1", "1004:selection changed:2"};
  EXPECT_EQ(expected, d.Seen());
}

// Typed text the edit's rules refuse leaves model and widget as they were.
struct TypedCase {
  int id;
  // UTF-8, as the toolkit receives it, while the plain literals compared with the model are GBK.
  const char8_t* typed;
  const char* modelAfter;   // GBK
};

TEST(GuiSync, EditsRefuseWhatTheirRulesForbid) {
  REQUIRE_DISPLAY();
  const TypedCase cases[] = {
      {IDC_TITLE, u8"书名书", "书名书"},     // 6 bytes: at the limit
      {IDC_TITLE, u8"书名书名", "书名书"},   // 8 bytes: over it
      {IDC_TITLE, u8"书名书a", "书名书"},    // 7 bytes
      {IDC_TITLE, u8"书名", "书名"},
      {IDC_YEAR, u8"1998", "1998"},
      {IDC_YEAR, u8"19a8", "1998"},          // digits only
      {IDC_YEAR, u8"19980", "1998"},         // four bytes
      {IDC_YEAR, u8"2001", "2001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.typed));
    // Each case gets its own dialog, so a refused text or a recorded event cannot leak into the
    // next.
    CSyncDialog d;
    Driver drive;
    // The text already held before typing. It differs from what a refused case types, so a refusal
    // is seen as this value coming back.
    std::string prior = c.id == IDC_TITLE ? "书名书" : "1998";
    d.SetItemText(c.id, prior);
    wxString shown;
    // Typing and reading back are two steps, so the widget is read after the loop has had a round
    // in which to restore the old text.
    drive.Then([&](DialogWindow& w) { Widget<wxTextCtrl>(w, c.id)->SetValue(U8(c.typed)); })
        .Then([&](DialogWindow& w) {
          shown = Widget<wxTextCtrl>(w, c.id)->GetValue();
          d.EndDialog(ui::IDOK);
        })
        .Start();
    d.DoModal();
    EXPECT_GBK_EQ(c.modelAfter, d.GetItemText(c.id));
    // The widget shows what the model holds.
    EXPECT_EQ(ui::wxb::ToWx(c.modelAfter), shown);
    bool changed = std::string(c.modelAfter) != prior;
    // An accepted change gives one event and a refused one gives none. Typing the text already
    // held counts as no change: the first title case and 1998 both expect 0, while 2001 expects 1.
    EXPECT_EQ(changed ? 1u : 0u, d.events.size());
  }
}

TEST(GuiSync, TimersFireInsideTheLoopOnlyAndStopWithIt) {
  REQUIRE_DISPLAY();
  CSyncDialog d;
  Driver drive;
  // Three ticks from each show that both timers repeat and are not one-shot.
  drive.Until([&](DialogWindow&) { return d.ticks[IDT_BEFORE] >= 3 && d.ticks[IDT_INIT] >= 3; })
      .Then([&](DialogWindow&) { d.EndDialog(ui::IDOK); })
      .Start();
  // The constructor has already set this timer, yet no tick may be counted before DoModal runs the
  // loop.
  EXPECT_EQ(0, d.ticks[IDT_BEFORE]);
  EXPECT_EQ(ui::IDOK, d.DoModal());
  EXPECT_TRUE(drive.finished());
  // A copy, taken once the dialog's loop has ended, to compare with the live counts later.
  auto after = d.ticks;
  // Let the toolkit run a while with no dialog loop: nothing may fire.
  wxGUIEventLoop idle;
  ui::wxb::CallbackTimer stop([&] { idle.Exit(); });
  // 150 ms is ten periods of the 15 ms timers, enough for one still running to show itself.
  stop.StartOnce(150);
  idle.Run();
  EXPECT_EQ(after, d.ticks);
}

TEST(GuiSync, KeysCloseBoxAndMenuGoThroughTheDialog) {
  REQUIRE_DISPLAY();
  struct KeyCase {
    std::function<void(DialogWindow&)> act;
    int code;
    std::vector<std::string> events;
  };
  // The first two acts end the dialog with IDCANCEL on their own. The last two leave it open, so
  // their IDOK comes from the closing step below.
  const KeyCase cases[] = {
      {[](DialogWindow& w) { SendKey(w, WXK_ESCAPE); }, ui::IDCANCEL, {}},
      {[](DialogWindow& w) { w.frame()->Close(); }, ui::IDCANCEL, {}},
      // Enter clicks the default button (whose handler does not end the dialog).
      {[](DialogWindow& w) { SendKey(w, WXK_RETURN); }, ui::IDOK, {"1006:clicked:-1"}},
      {[](DialogWindow& w) {
         wxMenuBar* bar = w.frame()->GetMenuBar();
         ASSERT_NE(nullptr, bar);
         EXPECT_EQ(U8(u8"统计"), bar->GetMenuLabelText(0));
         wxMenuItem* item = bar->GetMenu(0)->FindItemByPosition(0);
         EXPECT_EQ(U8(u8"记录统计"), item->GetItemLabelText());
         // The id is read from the toolkit's menu item and need not equal IDM_STATS; the event
         // recorded by the dialog must still carry 32304.
         wxCommandEvent pick(wxEVT_MENU, item->GetId());
         pick.SetEventObject(w.frame());
         w.frame()->ProcessWindowEvent(pick);
       },
       ui::IDOK, {"32304:command:-1"}},
  };
  for (const auto& c : cases) {
    CSyncDialog d;
    Driver drive;
    drive.Then(c.act)
        .Then([&](DialogWindow&) {
          // Without this check the closing step could replace the cancel code set by Escape or the
          // close box with IDOK.
          if (!d.ended()) d.EndDialog(ui::IDOK);
        })
        .Start();
    EXPECT_EQ(c.code, d.DoModal());
    EXPECT_EQ(c.events, d.Seen());
  }
}

}  // namespace
