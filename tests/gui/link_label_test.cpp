// The link label on the desktop under real mouse moves: red while the
// pointer is over it (read from the screen), its tip showing the target,
// and back to the link colour once the pointer has left.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "common/app_folder/outside_pages.h"
#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"
#include "tests/support/temp_app_dir.h"
#include "workstation/dialogs/link_dialog.h"

namespace {

using gui_test::Driver;
using ui::wxb::DialogWindow;

// Pixels of the colour in the area of the picture, within what the smoothing
// of the glyphs' edges leaves of it.
int PixelsOf(const wxImage& image, const wxRect& area, int r, int g, int b) {
  // The area's right and bottom edges are inclusive but are cut off at the picture's size, so a
  // label reaching past it reads no pixel outside. Each channel may differ by 40: for (255, 0, 0)
  // a pixel counts with red from 215 and green and blue up to 40.
  int found = 0;
  for (int y = area.y; y <= area.GetBottom() && y < image.GetHeight(); ++y)
    for (int x = area.x; x <= area.GetRight() && x < image.GetWidth(); ++x)
      if (std::abs(image.GetRed(x, y) - r) <= 40 && std::abs(image.GetGreen(x, y) - g) <= 40 &&
          std::abs(image.GetBlue(x, y) - b) <= 40)
        ++found;
  return found;
}

TEST(GuiLinkLabel, RedWhileHoveredWithItsTargetAsTip) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  const std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-link-hovered.png";
  const std::string target = common::OutsidePage(app.path(), common::kNiiSearchPage);
  workstation::CLinkDialog dialog;
  dialog.appDir = app.path();
  dialog.title = "书目检索服务";
  dialog.message = "打开检索服务页面";
  wxRect label;
  // The counts start at -1, which also stands for a picture that did not load, so a missing second
  // picture cannot pass as zero red pixels.
  int red = -1, redAfter = -1, blueAfter = -1, rounds = 0;
  bool tipShown = false;
  std::string tipText;
  wxImage hovered;
  Driver drive;
  // Rounds count only while the frame is shown, so the step passes on the eleventh such check.
  drive.Until([&](DialogWindow& w) { return w.frame()->IsShown() && ++rounds > 10; })
      .Then([&](DialogWindow& w) {
        wxWindow* link = w.WidgetOf(3002);
        wxUIActionSimulator().MouseMove(link->ClientToScreen(wxPoint(4, link->GetSize().y / 2)));
      })
      .Until([&](DialogWindow&) { return dialog.link.hovering(); })
      .Until([n = 0](DialogWindow&) mutable { return ++n > 8; })
      .Then([&](DialogWindow& w) {
        wxWindow* link = w.WidgetOf(3002);
        // Screen position relative to the frame: a link at (140, 160) in a frame at (100, 100)
        // gives (40, 60). The same rectangle serves both pictures.
        label = wxRect(link->GetScreenPosition() - w.frame()->GetScreenPosition(), link->GetSize());
        tipShown = w.shownTip() != nullptr && w.shownTipTarget() == 3002;
        // Runs are joined with no separator, so a target broken over several lines still equals
        // the whole string.
        if (tipShown)
          for (const auto& line : w.shownTip()->lines())
            for (const auto& run : line.runs) tipText += run.text;
        gui_test::SaveScreenshot(w, shot);
        hovered.LoadFile(wxString::FromUTF8(shot.c_str()), wxBITMAP_TYPE_PNG);
        red = hovered.IsOk() ? PixelsOf(hovered, label, 255, 0, 0) : -1;
        // Moves off the label only after the hovered picture is taken, since leaving ends the
        // state being measured.
        wxUIActionSimulator().MouseMove(w.frame()->GetScreenPosition() + wxPoint(5, 5));
      })
      .Until([&](DialogWindow&) { return !dialog.link.hovering(); })
      .Until([n = 0](DialogWindow&) mutable { return ++n > 8; })
      .Then([&](DialogWindow& w) {
        gui_test::SaveScreenshot(w, shot + ".after.png");
        wxImage after(wxString::FromUTF8((shot + ".after.png").c_str()), wxBITMAP_TYPE_PNG);
        redAfter = after.IsOk() ? PixelsOf(after, label, 255, 0, 0) : -1;
        blueAfter = after.IsOk() ? PixelsOf(after, label, 0, 0, 238) : -1;
        w.dialog().Dispatch(ui::Event{ui::IDOK, ui::Notify::Clicked});
      })
      .Start();
  // Blocks until the last step dispatches IDOK; the locals captured by reference are checked only
  // afterwards.
  dialog.DoModal();
  EXPECT_TRUE(drive.finished());
  EXPECT_GT(red, 10) << "the hovered label in RGB(255, 0, 0): " << shot;
  EXPECT_EQ(0, redAfter) << shot << ".after.png";
  EXPECT_GT(blueAfter, 10) << "the link colour RGB(0, 0, 238) again: " << shot << ".after.png";
  EXPECT_TRUE(tipShown);
  EXPECT_EQ(target, tipText);
}

}  // namespace
