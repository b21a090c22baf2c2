// Hidden dialogs, calls from worker threads, and fonts.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/ui/ui.h"
#include "platform/ui/wx/font.h"
#include "platform/ui/wx/legacy_title.h"
#include "tests/gui/gui_env.h"

namespace {

using gui_test::Driver;
using ui::wxb::DialogWindow;

constexpr int IDT_WORK = 6006;

// Does its "work" on the first timer tick, as the converter hosts do.
class CHiddenDialog : public ui::Dialog {
 public:
  CHiddenDialog() : Dialog("CHiddenDialog", "", ui::Rect{0, 0, 10, 10}) { SetNeverShown(true); }
  bool OnInitDialog() override {
    // The work waits for a tick, so it runs inside the modal loop and not during initialisation.
    SetTimer(IDT_WORK, 1);
    return true;
  }
  void OnTimer(int id) override {
    // Stopped before the work starts, so that later ticks cannot run the work a second time.
    KillTimer(IDT_WORK);
    // The toolkit's global list of top-level windows; the caller compares its size with a count
    // taken before DoModal.
    windowsDuringWork = static_cast<int>(wxTopLevelWindows.size());
    if (probe) probe();
    thread = std::this_thread::get_id();
    EndDialog(ui::IDOK);
  }
  std::function<void()> probe;
  int windowsDuringWork = -1;
  std::thread::id thread;
};

TEST(GuiLoop, AHiddenDialogMakesNoWindowAndDisablesTheCallers) {
  REQUIRE_DISPLAY();
  ui::Dialog outer("COuterDialog", "外层", ui::Rect{30, 30, 300, 200});
  outer.Add(ui::Kind::Button, ui::IDOK, {10, 10, 80, 30}, "确定");
  CHiddenDialog hidden;
  int windowsBefore = -1, hiddenAnswer = 0;
  // Starts as true, so the check at the end fails if the probe never runs.
  bool outerEnabledDuringWork = true;
  Driver drive;
  drive
      .Then([&](DialogWindow& w) {
        windowsBefore = static_cast<int>(wxTopLevelWindows.size());
        hidden.probe = [&] { outerEnabledDuringWork = w.frame()->IsEnabled(); };
        // Blocks this step in a nested loop: the hidden dialog's tick calls the probe while the
        // outer dialog waits. The next step runs only after this returns, and finds the outer
        // window enabled again.
        hiddenAnswer = hidden.DoModal();
      })
      .Then([&](DialogWindow& w) {
        EXPECT_TRUE(w.frame()->IsEnabled());
        outer.EndDialog(ui::IDOK);
      })
      .Start();
  EXPECT_EQ(ui::IDOK, outer.DoModal());
  EXPECT_TRUE(drive.finished());
  EXPECT_EQ(ui::IDOK, hiddenAnswer);
  EXPECT_EQ(windowsBefore, hidden.windowsDuringWork);
  EXPECT_FALSE(outerEnabledDuringWork);
}

// A driver started twice runs its steps once each and in order, also when
// a step lets the toolkit run meanwhile (as a simulated click does).
TEST(GuiLoop, ADriverStartedAgainTakesEachStepOnce) {
  REQUIRE_DISPLAY();
  ui::Dialog dialog("CStepsDialog", "步骤", ui::Rect{30, 30, 300, 200});
  std::vector<int> taken;
  Driver drive;
  drive.Then([&](DialogWindow&) {
         taken.push_back(0);
         wxTheApp->Yield(true);
       })
      .Then([&](DialogWindow&) { taken.push_back(1); })
      .Then([&](DialogWindow& w) {
        taken.push_back(2);
        w.dialog().EndDialog(ui::IDOK);
      })
      .Start();
  drive.Start();
  EXPECT_EQ(ui::IDOK, dialog.DoModal());
  EXPECT_EQ((std::vector<int>{0, 1, 2}), taken);
}

TEST(GuiLoop, AWorkerSendsToTheUiThreadAndRunsItsOwnHiddenDialogs) {
  REQUIRE_DISPLAY();
  ui::Dialog d("CMainDialog", "主窗口", ui::Rect{30, 30, 300, 200});
  d.Add(ui::Kind::Static, 1005, {10, 10, 200, 24});
  // Plain variables are enough for the worker's ids: it writes them before sending message 2, and
  // the test reads them only after that message has ended the dialog.
  std::thread::id handlerThread, hiddenThread, workerThread;
  std::atomic<intptr_t> answer{0};
  d.BindMessage(ui::WM_HOST_NOTIFY, [&](uintptr_t w, intptr_t l) -> intptr_t {
    handlerThread = std::this_thread::get_id();
    d.SetItemText(1005, "升级完成");
    if (w == 2) d.EndDialog(ui::IDOK);
    // The reply depends on the message: 1 gives 41, the value expected back in the worker, which
    // the initial 0 cannot imitate.
    return 40 + static_cast<intptr_t>(w);
  });
  d.SetTimer(1, 5);   // keeps the loop busy, as the login screen's timers do
  Driver drive;
  drive.Then([&](DialogWindow&) {
    ui::StartWorker([&] {
      workerThread = std::this_thread::get_id();
      CHiddenDialog hidden;   // a remote plug-in's host, on the worker
      hidden.DoModal();
      hiddenThread = hidden.thread;
      answer = ui::SendToUi(d, ui::WM_HOST_NOTIFY, 1, 0);
      // Sent only after the first reply is stored, because this message ends the dialog and lets
      // the test go on to its checks.
      ui::SendToUi(d, ui::WM_HOST_NOTIFY, 2, 0);
    });
  }).Start();
  EXPECT_EQ(ui::IDOK, d.DoModal());
  EXPECT_EQ(std::this_thread::get_id(), handlerThread);
  EXPECT_EQ(workerThread, hiddenThread);
  EXPECT_NE(std::this_thread::get_id(), hiddenThread);
  EXPECT_EQ(41, answer.load());
  EXPECT_EQ("升级完成", d.GetItemText(1005));
}

// Rows of a rendering that hold ink: the glyph's height in pixels.
int InkHeight(const wxFont& font, const wxString& text) {
  wxBitmap bitmap(200, 200, 24);
  {
    // The inner block destroys the drawing context, which releases the bitmap before its pixels
    // are read.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, 10, 10);
  }
  wxImage image = bitmap.ConvertToImage();
  // First and last rows with ink; -1 means none yet. Ink from row 12 to row 25 gives 25 - 12 + 1 =
  // 14, and a blank picture gives 0.
  int top = -1, bottom = -1;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) < 128) {
        if (top < 0) top = y;
        bottom = y;
        // One dark pixel settles the row, so the scan moves on to the next one.
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

TEST(GuiFont, PixelHeightIsTheHeightOfTheGlyphs) {
  REQUIRE_DISPLAY();
  // A full-height CJK glyph fills about 85-100 % of the em square; a font
  // sized by line height would give about 75 %.
  for (int px : {12, 14, 16, 18}) {
    SCOPED_TRACE(px);
    int ink = InkHeight(ui::wxb::ToWxFont(ui::Font{"宋体", px, false}), gui_test::U8(u8"国"));
    // Integer division rounds the lower bound down: 12 px accepts 10 to 13 rows, 18 px accepts 15
    // to 19.
    EXPECT_GE(ink, px * 85 / 100);
    EXPECT_LE(ink, px + 1);
  }
}

// A point is 1/72 inch, so 12 px at 96 dpi is 12 * 72 / 96 = 9 points, as is 18 px at 144. The
// resolution is an argument, so this test needs no display.
TEST(GuiFont, PointSizeFollowsTheScreenResolution) {
  EXPECT_DOUBLE_EQ(9.0, ui::wxb::PointSizeForGlyphHeight(12, 96));
  EXPECT_DOUBLE_EQ(12.0, ui::wxb::PointSizeForGlyphHeight(16, 96));
  EXPECT_DOUBLE_EQ(9.0, ui::wxb::PointSizeForGlyphHeight(18, 144));
}

// Tools and window managers that read only the legacy WM_NAME see the
// Chinese title too, also after it changed.
TEST(GuiWindow, TheTitleIsInTheLegacyPropertyToo) {
  REQUIRE_DISPLAY();
  ui::Dialog dialog("CTitledDialog", "修改基础词条对照表", ui::Rect{30, 30, 300, 200});
  dialog.Add(ui::Kind::Button, ui::IDOK, {10, 10, 80, 30}, "确定");
  std::string shown, changed;
  Driver drive;
  drive
      .Then([&](DialogWindow& w) {
        shown = ui::wxb::LegacyTitle(*w.frame());
        dialog.SetCaption("Tavrin 日文联机编目  用户：王小明");
      })
      .Then([&](DialogWindow& w) {
        // Read in a step of its own, once the toolkit has handled the caption change.
        changed = ui::wxb::LegacyTitle(*w.frame());
        dialog.EndDialog(ui::IDOK);
      })
      .Start();
  dialog.DoModal();
  // The property is decoded as UTF-8; bytes in another encoding would not give the expected text.
  EXPECT_EQ(gui_test::U8(u8"修改基础词条对照表"), wxString::FromUTF8(shown));
  EXPECT_EQ(gui_test::U8(u8"Tavrin 日文联机编目  用户：王小明"), wxString::FromUTF8(changed));
}

}  // namespace
