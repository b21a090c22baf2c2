// The workspace on the desktop after a login like the demo's, used through
// the X server's input as a user does (typed log-in, clicks, the menu by
// its keys, the pointer over the controls): the notice dialog first, then
// the workspace with its toolbar, menu and bar, and the marked-up tips
// while the tooltip switch is ticked; what is checked is what the GTK
// widgets show. Screenshots go to the build folder.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/dataview.h>
#include <wx/textctrl.h>
#include <X11/keysym.h>

#include <memory>
#include <string>

#include "editors/TavrinKeyGBK/search_ids.h"
#include "platform/fs/fs.h"
#include "platform/ui/ui.h"
#include "tests/gui/demo_installation.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/real_input.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/main_ids.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;
using namespace workstation;

using Installation = gui_test::DemoInstallation;

bool Shown(DialogWindow& w, int id) {
  wxWindow* widget = w.WidgetOf(id);
  return widget != nullptr && widget->IsShown();
}

// Lets the toolkit repaint what a closed window covered before a screenshot.
Driver::Step Settled() {
  // The counter lives in the lambda, so each call of Settled() starts afresh; mutable lets it
  // count.
  return [n = 0](DialogWindow& w) mutable {
    // One repaint request on the first poll is enough; the remaining polls only give the loop time
    // to carry it out.
    if (n == 0) w.frame()->Refresh();
    // Passes on the thirteenth poll.
    return ++n > 12;
  };
}

wxPoint CentreOf(DialogWindow& w, int id) { return gui_test::CentreOnScreen(w.WidgetOf(id)); }
// On the tab strip's first tab: the pages' area is covered by the lists.
wxPoint OnFirstTab(DialogWindow& w) { return w.WidgetOf(IDC_TAB)->GetScreenPosition() + wxPoint(24, 10); }

wxString Text(DialogWindow& w, int id) { return gui_test::ShownText(w.WidgetOf(id)); }

bool WorkspaceReady(DialogWindow& w) {
  return w.dialog().className() == "CMainDialog" && Shown(w, IDC_TOOLBAR) && Shown(w, IDC_TAB) &&
         Text(w, IDC_PANE_STATE) == U8(u8"就绪");
}

// Logs in as demo from the login screen: both names typed, then Enter.
Driver& LogIn(Driver& drive) {
  drive.Until([](DialogWindow& w) { return Shown(w, IDC_USERNAME) && gui_test::MappedOnScreen(w.frame()); });
  gui_test::TypeInto(drive, IDC_USERNAME, U8(u8"demo"));
  gui_test::TypeInto(drive, IDC_PASSWORD, U8(u8"demo123"));
  return drive.Then([](DialogWindow&) { EXPECT_TRUE(gui_test::PressKey(XK_Return)); });
}

// A few turns of the loop, for the pointer's motion to be handled before a
// check that nothing followed from it.
Driver::Step Turns(int n) {
  return [n, done = 0](DialogWindow&) mutable { return ++done > n; };
}

TEST(GuiWorkspace, TheNoticeThenTheWorkspaceWithItsMarkedUpTips) {
  REQUIRE_DISPLAY();
  Installation inst;
  inst.Prepare();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(inst.EnterFolder());

  const std::string build = TAVRIN_BINARY_DIR;
  int noticeColours = 0, workspaceColours = 0, tipColours = 0;
  bool tipShown = false, tipGone = false, paneTip = false, untickedNone = false;
  wxString noticeText;
  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  Driver drive;
  LogIn(drive)
      .Until([](DialogWindow& w) {
        return w.dialog().className() == "CNoticeDialog" && gui_test::MappedOnScreen(w.frame());
      })
      .Until(Settled())
      .Then([&](DialogWindow& w) {
        noticeText = Text(w, 2001);
        EXPECT_TRUE(Shown(w, 3003)) << "the check box of an unread notice";
        noticeColours = gui_test::SaveScreenshot(w, build + "/gui-workspace-notice.png");
        EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(ui::IDCANCEL)));
      })
      .Until(WorkspaceReady)
      .Until(Settled())
      .Then([&](DialogWindow& w) {
        EXPECT_TRUE(Shown(w, IDC_BIB_FIELDS));
        EXPECT_TRUE(Shown(w, IDC_NEW_MESSAGE));
        EXPECT_FALSE(Shown(w, IDC_USERNAME));
        EXPECT_NE(nullptr, w.frame()->GetMenuBar());
        EXPECT_TRUE(w.frame()->GetTitle().Contains(U8(u8"馆藏地点：(1)书库")));
        workspaceColours = gui_test::SaveScreenshot(w, build + "/gui-workspace.png");
        // Unticked, hovering shows nothing.
        EXPECT_TRUE(gui_test::MoveTo(OnFirstTab(w)));
      })
      .Until(Turns(3))
      .Then([&](DialogWindow& w) {
        untickedNone = w.shownTip() == nullptr;
        EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(IDC_TOOLTIP_SWITCH)));
      })
      .Until([](DialogWindow& w) { return dynamic_cast<wxCheckBox*>(w.WidgetOf(IDC_TOOLTIP_SWITCH))->GetValue(); })
      .Then([&](DialogWindow& w) { EXPECT_TRUE(gui_test::MoveTo(OnFirstTab(w))); })
      .Until([](DialogWindow& w) { return w.shownTip() != nullptr && w.shownTip()->IsShownOnScreen(); })
      .Then([&](DialogWindow& w) {
        tipShown = w.shownTipTarget() == IDC_TAB;
        EXPECT_GT(w.shownTip()->GetSize().x, 60);
        EXPECT_GT(w.shownTip()->GetSize().y, 40);
        ASSERT_FALSE(w.shownTip()->lines().empty());
        EXPECT_TRUE(w.shownTip()->lines()[0].runs[0].bold);
      })
      .Until(Settled())
      .Then([&](DialogWindow& w) {
        tipColours = gui_test::SaveScreenshot(w, build + "/gui-workspace-tip.png");
        EXPECT_TRUE(gui_test::MoveTo(CentreOf(w, IDC_PANE_STATE)));
      })
      .Until([](DialogWindow& w) { return w.shownTip() != nullptr && w.shownTipTarget() == IDC_PANE_STATE; })
      .Then([&](DialogWindow& w) {
        paneTip = true;
        EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(IDC_TOOLTIP_SWITCH)));
      })
      .Until([](DialogWindow& w) { return !dynamic_cast<wxCheckBox*>(w.WidgetOf(IDC_TOOLTIP_SWITCH))->GetValue(); })
      .Then([&](DialogWindow& w) {
        tipGone = w.shownTip() == nullptr;
        EXPECT_TRUE(gui_test::MoveTo(CentreOf(w, IDC_PANE_PROGRESS)));
      })
      .Until(Turns(3))
      .Then([&](DialogWindow& w) { tipGone = tipGone && w.shownTip() == nullptr; })
      .Then([](DialogWindow& w) { w.frame()->Close(); })
      .Start();
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  EXPECT_TRUE(noticeText.Contains(U8(u8"今晚系统维护。"))) << noticeText.utf8_str();
  EXPECT_GT(noticeColours, 1);
  EXPECT_GT(workspaceColours, 1);
  EXPECT_GT(tipColours, 1);
  EXPECT_TRUE(untickedNone);
  EXPECT_TRUE(tipShown);
  EXPECT_TRUE(paneTip);
  EXPECT_TRUE(tipGone);
}

// The button of the toolbar for a command id: the toolbar's children are
// its buttons in the model's order, separators left out.
wxWindow* ToolButtonWidget(DialogWindow& w, int button) {
  auto children = w.WidgetOf(IDC_TOOLBAR)->GetChildren();
  auto child = children.begin();
  for (const ui::ToolButton& b : w.dialog().Item(IDC_TOOLBAR).buttons()) {
    if (b.separator) continue;
    if (child == children.end()) return nullptr;
    if (b.id == button) return *child;
    ++child;
  }
  return nullptr;
}

TEST(GuiWorkspace, TheToolbarButtonUnderThePointerTipsItsCommand) {
  REQUIRE_DISPLAY();
  Installation inst;
  inst.Prepare(false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(inst.EnterFolder());

  // From one button straight to the next, so each tip must follow the pointer.
  const std::pair<int, wxString> hovered[] = {
      {32009, U8(u8"退出系统")}, {32008, U8(u8"使用说明")}, {32000, U8(u8"检索记录（NII）")}};
  std::vector<wxString> shown;
  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  Driver drive;
  LogIn(drive).Until(WorkspaceReady).Until(Settled());
  for (const auto& h : hovered) {
    drive.Then([button = h.first](DialogWindow& w) {
          wxWindow* widget = ToolButtonWidget(w, button);
          ASSERT_NE(nullptr, widget) << button;
          EXPECT_TRUE(gui_test::MoveTo(gui_test::CentreOnScreen(widget)));
        })
        // A tip on the screen other than the last one read.
        .Until([&shown](DialogWindow&) {
          wxString now = gui_test::ShownTooltip();
          return !now.empty() && (shown.empty() || now != shown.back());
        })
        .Then([&shown](DialogWindow&) { shown.push_back(gui_test::ShownTooltip()); });
  }
  drive.Then([](DialogWindow& w) { w.frame()->Close(); }).Start();
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  ASSERT_EQ(std::size(hovered), shown.size());
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(hovered[i].second, shown[i]) << hovered[i].first;
}

TEST(GuiWorkspace, TheSearchDialogFromTheMenuThenTheLoadedRecord) {
  REQUIRE_DISPLAY();
  Installation inst;
  inst.Prepare(false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(inst.EnterFolder());

  const std::string build = TAVRIN_BINARY_DIR;
  int searchColours = 0, recordColours = 0;
  int rows = 0, hits = 0;
  wxString caption;
  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  Driver drive;
  LogIn(drive)
      .Until(WorkspaceReady)
      // The menu by its keys: Alt+C opens 编目(&C), its first line is the search.
      .Then([](DialogWindow& w) {
        EXPECT_TRUE(gui_test::FocusTopWindow(w.frame()));
        EXPECT_TRUE(gui_test::PressKey(XK_c, "alt"));
      })
      .Until(Turns(3))
      .Then([](DialogWindow&) { EXPECT_TRUE(gui_test::PressKey(XK_Return)); })
      .Until([](DialogWindow& w) {
        return w.dialog().className() == "CSearchExpressionDialog" && gui_test::MappedOnScreen(w.frame());
      });
  gui_test::TypeInto(drive, keygbk::IDC_TERM1, U8(u8"雪国"))
      .Until(Settled())
      .Then([&](DialogWindow& w) {
        caption = w.frame()->GetTitle();
        searchColours = gui_test::SaveScreenshot(w, build + "/gui-workspace-search.png");
        EXPECT_TRUE(gui_test::ClickOn(w.WidgetOf(ui::IDOK)));
      })
      .Until([](DialogWindow& w) {
        return w.dialog().className() == "CMainDialog" &&
               gui_test::ShownRowCount(dynamic_cast<wxDataViewCtrl*>(w.WidgetOf(IDC_BIB_FIELDS))) > 0 &&
               Text(w, IDC_PANE_STATE) == U8(u8"就绪");
      })
      .Until(Settled())
      .Then([&](DialogWindow& w) {
        rows = gui_test::ShownRowCount(dynamic_cast<wxDataViewCtrl*>(w.WidgetOf(IDC_BIB_FIELDS)));
        hits = gui_test::ShownRowCount(dynamic_cast<wxDataViewCtrl*>(w.WidgetOf(IDC_HITS)));
        EXPECT_TRUE(Shown(w, IDC_BIB_FIELDS));
        EXPECT_TRUE(Shown(w, IDC_HITS));
        recordColours = gui_test::SaveScreenshot(w, build + "/gui-workspace-record.png");
      })
      .Then([](DialogWindow& w) { w.frame()->Close(); })
      .Start();
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ(U8(u8"检索记录"), caption);
  EXPECT_GT(searchColours, 1);
  EXPECT_GT(recordColours, 1);
  EXPECT_GT(rows, 20) << "the converted record";
  EXPECT_EQ(1, hits);
}

}  // namespace
