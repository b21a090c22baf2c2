// Where the main program's small dialogs open and what of them is seen, on
// a bare X server and under a window manager (TAVRIN_GUI_WM): centred on
// the window that opened them, with every shown control inside the client
// area and no wide empty band below the lowest one.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/ui.h"
#include "platform/ui/wx/backend.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/window_manager.h"
#include "tests/support/temp_app_dir.h"
#include "workstation/dialogs/about_dialog.h"
#include "workstation/dialogs/notice_dialog.h"

namespace {

using gui_test::Driver;
using ui::wxb::DialogWindow;

std::unique_ptr<gui_test::WindowManager> g_manager;

class ManagerEnvironment : public testing::Environment {
 public:
  void SetUp() override { g_manager = std::make_unique<gui_test::WindowManager>(); }
  void TearDown() override { g_manager.reset(); }
};
const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new ManagerEnvironment);

// What one opened dialog looked like once its window had settled.
struct Seen {
  wxRect client;          // the client area on the screen
  wxRect ownerClient;
  int lowestBottom = 0;   // of the shown controls, in client coordinates
  std::vector<std::string> outside;   // controls not wholly inside the client area
};

// Waits until the window's place has stayed the same for a few rounds (a
// window manager may move it after mapping it).
Driver::Step Settled() {
  auto last = std::make_shared<wxRect>();
  auto same = std::make_shared<int>(0);
  return [last, same](DialogWindow& w) {
    if (!w.frame()->IsShown()) return false;
    wxRect now = w.panel()->GetScreenRect();
    *same = now == *last ? *same + 1 : 0;
    *last = now;
    return *same >= 5;
  };
}

Seen Look(DialogWindow& w, ui::Dialog& owner) {
  Seen seen;
  seen.client = w.panel()->GetScreenRect();
  seen.ownerClient = ui::wxb::Installed()->WindowOf(owner)->panel()->GetScreenRect();
  for (int id : w.dialog().order()) {
    wxWindow* widget = w.WidgetOf(id);
    if (widget == nullptr || !widget->IsShown()) continue;
    wxRect r = widget->GetScreenRect();
    seen.lowestBottom = std::max(seen.lowestBottom, r.GetBottom() + 1 - seen.client.y);
    if (!seen.client.Contains(r)) seen.outside.push_back(std::to_string(id));
  }
  return seen;
}

// Opens `inner` from a shown owner window and looks at it.
Seen OpenFromOwner(ui::Dialog& inner) {
  ui::Dialog owner("COwner", "Owner", ui::Rect{120, 90, 860, 620});
  Seen seen;
  Driver innerDrive;
  innerDrive.Until(Settled())
      .Then([&](DialogWindow& w) {
        seen = Look(w, owner);
        w.dialog().Close();
      });
  Driver outerDrive;
  outerDrive.Until(Settled())
      .Then([&](DialogWindow&) {
        innerDrive.Start();
        inner.DoModal();
      })
      .Then([](DialogWindow& w) { w.dialog().EndDialog(ui::IDOK); })
      .Start();
  owner.DoModal();
  EXPECT_TRUE(innerDrive.finished());
  EXPECT_TRUE(outerDrive.finished());
  return seen;
}

void ExpectCentredAndWhole(const Seen& seen, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_FALSE(seen.client.IsEmpty());
  wxPoint centre(seen.client.x + seen.client.width / 2, seen.client.y + seen.client.height / 2);
  wxPoint ownerCentre(seen.ownerClient.x + seen.ownerClient.width / 2,
                      seen.ownerClient.y + seen.ownerClient.height / 2);
  EXPECT_NEAR(ownerCentre.x, centre.x, 3) << "window manager: " << g_manager->name();
  EXPECT_NEAR(ownerCentre.y, centre.y, 3) << "window manager: " << g_manager->name();
  EXPECT_TRUE(seen.outside.empty()) << "cut off: " << testing::PrintToString(seen.outside);
  EXPECT_LE(seen.client.height - seen.lowestBottom, 12) << "empty band below the lowest control";
}

TEST(GuiPlacement, TheNoticeOpensCentredOnItsOwnerWithItsButtonsInside) {
  REQUIRE_DISPLAY();
  ASSERT_TRUE(g_manager->ok()) << g_manager->name() << " did not start";
  testing_support::TempAppDir app(true);
  workstation::CNoticeDialog notice;
  notice.appDir = app.path();
  notice.title = "系统通告";
  notice.text = "第一行\n第二行";
  ExpectCentredAndWhole(OpenFromOwner(notice), "notice");
}

TEST(GuiPlacement, TheAboutBoxOpensCentredOnItsOwner) {
  REQUIRE_DISPLAY();
  ASSERT_TRUE(g_manager->ok()) << g_manager->name() << " did not start";
  testing_support::TempAppDir app(true);
  workstation::CAboutDialog about(app.path());
  ExpectCentredAndWhole(OpenFromOwner(about), "about box");
}

}  // namespace
