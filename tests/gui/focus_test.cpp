// The focus of a control that was disabled or hidden while it had it: the
// toolkit drops it, the wx backend gives it back once the control takes
// input again (as after a failed login, whose edits are disabled, hidden and
// then given back), unless the user has moved on to another control.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"

namespace {

using gui_test::Driver;
using ui::Kind;
using ui::wxb::DialogWindow;

constexpr int kName = 10, kPassword = 11, kLogin = 12;

class CFocusDialog : public ui::Dialog {
 public:
  CFocusDialog() : Dialog("CFocusDialog", "焦点", ui::Rect{40, 40, 400, 160}) {}
  bool OnInitDialog() override {
    Add(Kind::Edit, kName, {10, 10, 120, 24});
    Add(Kind::Edit, kPassword, {140, 10, 120, 24}, "", ui::kPassword);
    Add(Kind::Button, kLogin, {270, 10, 80, 26}, "登录", ui::kDefaultButton);
    return true;
  }
};

bool Focused(DialogWindow& w, int id) { return w.WidgetOf(id) != nullptr && wxWindow::FindFocus() == w.WidgetOf(id); }

struct FocusCase {
  const char* name;
  bool hideToo;        // hidden as well as disabled, then shown before it is enabled
  bool userMovesOn;    // the user focuses another control in between
  int expectedFocus;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class GuiFocus : public testing::TestWithParam<FocusCase> {};

TEST_P(GuiFocus, AControlThatTakesInputAgainGetsItsFocusBack) {
  REQUIRE_DISPLAY();
  const FocusCase& c = GetParam();
  CFocusDialog d;
  bool wasFocused = false, focusedWhileDisabled = true;
  int modelFocusAtEnd = 0;
  Driver drive;
  drive.Then([&](DialogWindow&) { d.SetFocus(kPassword); })
      .Then([&](DialogWindow& w) {
        wasFocused = Focused(w, kPassword);
        d.EnableItem(kPassword, false);
        if (c.hideToo) d.ShowItem(kPassword, false);
      })
      .Then([&](DialogWindow& w) {
        focusedWhileDisabled = Focused(w, kPassword);
        if (c.userMovesOn) w.WidgetOf(kName)->SetFocus();
      })
      .Then([&](DialogWindow&) {
        if (c.hideToo) d.ShowItem(kPassword, true);
        d.EnableItem(kPassword, true);
      })
      .Then([&](DialogWindow& w) {
        EXPECT_TRUE(Focused(w, c.expectedFocus)) << "focus on " << w.ControlIdOf(wxWindow::FindFocus());
        modelFocusAtEnd = d.focus();
        d.EndDialog(ui::IDOK);
      })
      .Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  EXPECT_TRUE(drive.finished());
  EXPECT_TRUE(wasFocused);
  EXPECT_FALSE(focusedWhileDisabled);
  EXPECT_EQ(c.expectedFocus, modelFocusAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuiFocus,
                         testing::Values(FocusCase{"Disabled", false, false, kPassword},
                                         FocusCase{"DisabledAndHidden", true, false, kPassword},
                                         FocusCase{"UserMovedOn", false, true, kName},
                                         FocusCase{"HiddenAndUserMovedOn", true, true, kName}),
                         [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

}  // namespace
