// Where the main program's small dialogs open and what of them is seen, on
// a bare X server and under a window manager (TAVRIN_GUI_WM): centred on
// the window that opened them, with every shown control inside the client
// area and no wide empty band below the lowest one.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/ui.h"
#include "platform/ui/wx/backend.h"
#include "tests/gui/demo_installation.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/text_fit.h"
#include "tests/gui/window_manager.h"
#include "tests/support/temp_app_dir.h"
#include "platform/fs/fs.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/main_ids.h"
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
  wxRect window;          // the whole window on the screen
  wxRect ownerWindow;
  int lowestBottom = 0;   // of the shown controls, in client coordinates
  std::vector<std::string> outside;   // controls not wholly inside the client area
  std::vector<std::string> cut;       // captions that do not fit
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
  seen.cut = gui_test::CutCaptions(w);
  seen.window = w.frame()->GetScreenRect();
  seen.ownerWindow = ui::wxb::Installed()->WindowOf(owner)->frame()->GetScreenRect();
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
  owner.SetMenu({ui::MenuItem{0, "文件", true, false, {ui::MenuItem{1, "退出"}}}});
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
  wxPoint centre(seen.window.x + seen.window.width / 2, seen.window.y + seen.window.height / 2);
  wxPoint ownerCentre(seen.ownerWindow.x + seen.ownerWindow.width / 2,
                      seen.ownerWindow.y + seen.ownerWindow.height / 2);
  wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
  if (screen.Contains(seen.ownerWindow)) {
    EXPECT_NEAR(ownerCentre.x, centre.x, 3) << "window manager: " << g_manager->name();
    EXPECT_NEAR(ownerCentre.y, centre.y, 3) << "window manager: " << g_manager->name();
  } else {
    // An owner larger than the screen is where the window manager put it;
    // the dialog is then wholly on the screen.
    EXPECT_TRUE(screen.Contains(seen.window)) << "window manager: " << g_manager->name();
  }
  EXPECT_TRUE(seen.outside.empty()) << "cut off: " << testing::PrintToString(seen.outside);
  for (const std::string& finding : seen.cut) ADD_FAILURE() << "cut caption: " << finding;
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

// The workspace after a login at each screen-size level: the notice centred
// on it, the toolbar's ten buttons of 50 x 47 with ten different icons, no
// empty band under the controls and no cut caption.
class GuiWorkspaceLook : public testing::TestWithParam<int> {};

TEST_P(GuiWorkspaceLook, NoticeToolbarAndCaptions) {
  REQUIRE_DISPLAY();
  ASSERT_TRUE(g_manager->ok()) << g_manager->name() << " did not start";
  using namespace workstation;
  const int level = GetParam();
  gui_test::DemoInstallation inst;
  inst.Prepare();
  if (HasFatalFailure()) return;
  inst.SetSetting("ScreenSiz", std::to_string(level));
  inst.SetSetting("NiiCValid", "1");
  ASSERT_TRUE(inst.EnterFolder());
  CMainDialog dialog(DecideStart(*fs::CurrentDirectory(), {}));
  Seen notice;
  std::vector<wxSize> buttons;
  std::vector<std::string> cut;
  int band = -1, colours = 0;
  std::vector<int> misaligned;
  wxString ndcLabel;
  std::vector<wxRect> paneRects;
  std::vector<wxRect> iconAreas;
  // The bare and the managed run of this program go side by side: each its own picture.
  const std::string manager = g_manager && !g_manager->name().empty() ? "-" + g_manager->name() : "";
  std::string shot =
      std::string(TAVRIN_BINARY_DIR) + "/gui-workspace-level" + std::to_string(level) + manager + ".png";
  Driver drive;
  gui_test::LogInAsDemo(drive)
      .Until([](DialogWindow& w) { return w.dialog().className() == "CNoticeDialog"; })
      .Until(Settled())
      .Then([&](DialogWindow& w) {
        notice = Look(w, dialog);
        w.frame()->Close();
      })
      .Until([](DialogWindow& w) {
        return w.dialog().className() == "CMainDialog" && w.dialog().GetItemText(IDC_PANE_STATE) == "就绪";
      })
      .Until(Settled())
      .Then([&](DialogWindow& w) {
        // Closed whatever the checks find, so the run ends.
        struct CloseAfter {
          DialogWindow& w;
          ~CloseAfter() { w.frame()->Close(); }
        } closeAfter{w};
        wxWindow* bar = w.WidgetOf(IDC_TOOLBAR);
        ASSERT_NE(nullptr, bar);
        for (wxWindow* b : bar->GetChildren()) {
          buttons.push_back(b->GetSize());
          int textWidth = b->GetTextExtent(b->GetLabel()).x;
          if (textWidth > b->GetSize().x - 2)
            cut.push_back("tool button \"" + std::string(b->GetLabel().utf8_str()) + "\" needs " +
                          std::to_string(textWidth) + " px");
        }
        band = gui_test::EmptyBandBelowControls(w);
        for (const std::string& finding : gui_test::CutCaptions(w)) cut.push_back(finding);
        // The icon area of each button, in the window's picture.
        wxPoint origin = w.frame()->GetScreenPosition();
        for (wxWindow* b : bar->GetChildren()) {
          wxPoint at = b->GetScreenPosition() - origin;
          iconAreas.push_back(wxRect(at.x + 13, at.y + 4, 24, 24));
        }
        for (int id : {IDC_CLASS_LABEL, IDC_NDC_LABEL, IDC_PANE_STATEMENT})
          if (!w.WidgetOf(id)->HasFlag(wxALIGN_RIGHT)) misaligned.push_back(id);
        for (int id : {IDC_PANE_STATE, IDC_PANE_PROGRESS})
          if (!w.WidgetOf(id)->HasFlag(wxALIGN_CENTRE_HORIZONTAL)) misaligned.push_back(id);
        ndcLabel = w.WidgetOf(IDC_NDC_LABEL)->GetLabel();
        for (int id : {IDC_PANE_STATEMENT, IDC_PANE_STATE, IDC_PANE_PROGRESS})
          paneRects.push_back(wxRect(w.WidgetOf(id)->GetScreenPosition() - origin, w.WidgetOf(id)->GetSize()));
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Start();
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  ExpectCentredAndWhole(notice, "notice over the workspace");
  EXPECT_EQ(std::vector<wxSize>(10, wxSize(50, 47)), buttons);
  ASSERT_GT(colours, 1) << shot;
  wxImage image(wxString::FromUTF8(shot.c_str()), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  std::vector<wxImage> icons;
  for (const wxRect& area : iconAreas) {
    ASSERT_TRUE(wxRect(image.GetSize()).Contains(area)) << "an icon outside the picture: " << shot;
    icons.push_back(image.GetSubImage(area));
  }
  auto differ = [](const wxImage& a, const wxImage& b) {
    int pixels = 0;
    for (int i = 0; i < 24 * 24 * 3; ++i) pixels += std::abs(a.GetData()[i] - b.GetData()[i]) > 40;
    return pixels > 30;
  };
  int distinctIcons = 0;
  for (size_t i = 0; i < icons.size(); ++i) {
    bool unlike = true;
    for (size_t j = 0; j < icons.size(); ++j)
      if (i != j && !differ(icons[i], icons[j])) unlike = false;
    distinctIcons += unlike;
  }
  EXPECT_EQ(10, distinctIcons) << shot;
  EXPECT_TRUE(misaligned.empty()) << testing::PrintToString(misaligned);
  EXPECT_TRUE(ndcLabel.StartsWith(wxString::FromUTF8("686"))) << ndcLabel.utf8_str();
  // Each status pane has a frame: its top edge darker than the window
  // around it, its bottom edge lighter than its top.
  for (const wxRect& pane : paneRects) {
    int x = pane.x + pane.width / 3;
    auto grey = [&](int y) { return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y); };
    EXPECT_LT(grey(pane.y), grey(pane.y - 2)) << "pane at " << pane.x << "," << pane.y << ": " << shot;
    EXPECT_LT(grey(pane.y), grey(pane.GetBottom())) << "pane at " << pane.x << "," << pane.y << ": " << shot;
  }
  EXPECT_GE(band, 0);
  EXPECT_LE(band, 12) << "empty band below the workspace's controls";
  for (const std::string& finding : cut) ADD_FAILURE() << "cut caption: " << finding;
}

INSTANTIATE_TEST_SUITE_P(Levels, GuiWorkspaceLook, testing::Values(0, 1, 2, 3));

}  // namespace
