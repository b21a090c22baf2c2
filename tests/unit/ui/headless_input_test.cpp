// The events the headless backend raises for one user step are the ones the
// desktop raises for it: a click on the line already selected says nothing,
// a refilled list has no line selected, Enter in an edit that keeps it types
// a line end, and a Ctrl click adds a row to a list that takes several.
#include <gtest/gtest.h>

#include "platform/ui/headless/script.h"
#include "platform/ui/ui.h"

namespace {

namespace hl = ui::headless;

// Each id is the first number of a logged line, so "1003 text -1" comes from kText. kText and
// kPlain differ in whether Enter stays in the edit, kRows and kSingleRows in how many rows may be
// selected.
constexpr int kLines = 1001, kCombo = 1002, kText = 1003, kPlain = 1004, kRows = 1005, kSingleRows = 1006;

// Turns the notifications it binds into lines of "id what item", in the order they arrive, so a
// test compares one list of strings for order, count and item together. A step that should raise
// nothing shows up as a missing line.
class Events : public ui::Dialog {
 public:
  Events() : ui::Dialog("CEvents", "事件", ui::Rect{0, 0, 400, 300}) {
    Add(ui::Kind::ListBox, kLines, ui::Rect{10, 10, 100, 80}).SetItems({"a=书目", "b=目录", "c=索引"});
    Add(ui::Kind::ComboBox, kCombo, ui::Rect{120, 10, 100, 80}, "", ui::kDropDown).SetItems({"甲", "乙"});
    // The limit counts bytes, and a line end takes two of them: "line\r\ntwo\r\n" is 11, so one
    // more line end would make 13 and pass 12.
    Add(ui::Kind::Edit, kText, ui::Rect{10, 100, 200, 60}, "", ui::kMultiLine | ui::kWantReturn).SetLimit(12);
    Add(ui::Kind::Edit, kPlain, ui::Rect{220, 100, 100, 60}, "", ui::kMultiLine);
    // Both lists get the same column, rows and handlers and differ only in kSingleSelect. The
    // handlers capture id by value because they run long after the loop variable is gone.
    for (int id : {kRows, kSingleRows}) {
      ui::Control& rows = Add(ui::Kind::ListView, id, ui::Rect{10, 170, 300, 60}, "",
                              ui::kFullRowSelect | (id == kSingleRows ? ui::kSingleSelect : ui::kNoStyle));
      rows.InsertColumn(-1, ui::Column{"题名", 100});
      for (const char* title : {"一", "二", "三"}) rows.InsertRow(-1, title);
      Bind(id, ui::Notify::SelChanged, [this, id](const ui::Event& e) { Log(id, "sel", e.item); });
      Bind(id, ui::Notify::Clicked, [this, id](const ui::Event& e) { Log(id, "click", e.item); });
      Bind(id, ui::Notify::DoubleClicked, [this, id](const ui::Event& e) { Log(id, "double", e.item); });
    }
    Add(ui::Kind::Button, ui::IDOK, ui::Rect{10, 250, 50, 20}, "确定", ui::kDefaultButton);
    // The pick is logged before the refill takes the selection away. The refill itself must raise
    // no SelChanged, or this handler would call itself and log extra lines.
    Bind(kLines, ui::Notify::SelChanged, [this](const ui::Event& e) {
      Log(kLines, "sel", e.item);
      // As a code list does after every pick: listed again.
      Item(kLines).SetItems(Item(kLines).items());
    });
    Bind(kCombo, ui::Notify::SelChanged, [this](const ui::Event& e) { Log(kCombo, "sel", e.item); });
    // A text change concerns no item, so -1 fills the third place of the line.
    Bind(kText, ui::Notify::TextChanged, [this](const ui::Event&) { Log(kText, "text", -1); });
  }
  void Log(int id, const std::string& what, int item) {
    events.push_back(std::to_string(id) + " " + what + " " + std::to_string(item));
  }
  // Reached when Enter presses the default button. The "ok" line tells this ending from the Close
  // step that Steps adds, which logs nothing.
  void OnOK() override {
    events.push_back("ok");
    EndDialog(ui::IDOK);
  }
  std::vector<std::string> events;
};

// Appends a Close so that the modal loop ends even when no step of the test ends it. If OnOK ends
// the dialog first, the Close stays unused and that is no failure. The form comes in by reference
// so that a test can still read its controls afterwards. Its log is never cleared, so each run
// needs a new Events.
std::vector<std::string> Steps(hl::Script script, Events& form) {
  hl::Start(script.Close());
  form.DoModal();
  EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
  return form.events;
}

TEST(HeadlessInput, ARefilledListHasNoSelectionSoTheSameLineCanBePickedAgain) {
  ui::Control list(ui::Kind::ListBox, 1, ui::Rect{}, "", 0);
  list.SetItems({"a", "b"});
  list.SetSelection(1);
  list.SetItems({"a", "b", "c"});
  EXPECT_EQ(-1, list.selection());
  ui::Control choice(ui::Kind::ComboBox, 2, ui::Rect{}, "", ui::kDropList);
  choice.SetItems({"a", "b"});
  choice.SetSelection(0);
  // Even an identical set of items clears the selection.
  choice.SetItems({"a", "b"});
  EXPECT_EQ(-1, choice.selection());
  EXPECT_EQ("", choice.text()) << "a drop list shows its selected item, and there is none";

  Events form;
  EXPECT_EQ((std::vector<std::string>{"1001 sel 0", "1001 sel 0", "1001 sel 2"}),
            Steps(hl::Script().Pick(kLines, 0).Pick(kLines, 0).Pick(kLines, 2), form));
}

// Four steps give two lines: the first pick is logged, the second finds item 1 already selected,
// the typing has no handler bound for the combo, and the last pick is logged again.
TEST(HeadlessInput, PickingTheSelectedItemAgainRaisesNothing) {
  Events form;
  // Typing in the combo's entry drops its item, so the item picked before
  // is a change again.
  EXPECT_EQ((std::vector<std::string>{"1002 sel 1", "1002 sel 1"}),
            Steps(hl::Script().Pick(kCombo, 1).Pick(kCombo, 1).Type(kCombo, "丙").Pick(kCombo, 1), form));
}

TEST(HeadlessInput, EnterTypesALineEndOnlyInAnEditThatKeepsIt) {
  Events form;
  // The text grows from 4 bytes to 6 with the first Enter, to 9 with "two" and to 11 with the
  // second Enter.
  std::vector<std::string> events =
      Steps(hl::Script().Type(kText, "line").Enter().Do([](ui::Dialog& d) {
            // The text read here already ends in the line end typed by Enter, so the sum is 6 + 3
            // = 9 bytes. The caret is put at 9, behind the last byte, so that the next Enter
            // appends its line end there.
            d.Item(kText).UserSetText(d.GetItemText(kText) + "two");
            d.Item(kText).SetSel(9, 9);
          }).Enter().Enter(),
          form);
  // The second Enter would pass the limit of 12 bytes: nothing is typed.
  EXPECT_EQ("line\r\ntwo\r\n", form.GetItemText(kText));
  EXPECT_EQ((std::vector<std::string>{"1003 text -1", "1003 text -1", "1003 text -1"}), events);

  Events plain;
  // Without kWantReturn the Enter goes to the default button instead, and the edit keeps its text
  // unchanged. Only "ok" is logged, since kPlain has no TextChanged handler.
  EXPECT_EQ((std::vector<std::string>{"ok"}), Steps(hl::Script().Type(kPlain, "line").Enter(), plain));
  EXPECT_EQ("line", plain.GetItemText(kPlain));
}

TEST(HeadlessInput, RowClicksSelectAsTheDesktopDoes) {
  Events form;
  std::vector<std::string> events = Steps(hl::Script()
                                            .ClickRow(kRows, 0)
                                            .ClickRow(kRows, 0)
                                            .CtrlClickRow(kRows, 2)
                                            .CtrlClickRow(kSingleRows, 1)
                                            .CtrlClickRow(kSingleRows, 2)
                                            .DoubleClickRow(kSingleRows, 2),
                                        form);
  // The selection change comes before its click, and a click on a row already selected gives the
  // click alone. A double click gives a click and then "double", here without "sel" because row 2
  // was selected by the step before.
  EXPECT_EQ((std::vector<std::string>{"1005 sel 0", "1005 click 0", "1005 click 0", "1005 sel 2", "1005 click 2",
                                      "1006 sel 1", "1006 click 1", "1006 sel 2", "1006 click 2", "1006 click 2",
                                      "1006 double 2"}),
            events);
  // The Ctrl click on row 2 added to the selection, so row 0 has to be selected still.
  EXPECT_TRUE(form.Item(kRows).RowSelected(0));
  EXPECT_TRUE(form.Item(kRows).RowSelected(2));
  // With kSingleSelect a Ctrl click moves the selection: picking row 2 took it from row 1.
  EXPECT_FALSE(form.Item(kSingleRows).RowSelected(1));
}

}  // namespace
