// A real plug-in (TavrinStatis from the built application folder) loaded
// through platform/plugin, its dialog shown by the wx backend and closed by
// a click on its button.
#include <gtest/gtest.h>
#include <wx/button.h>

#include "common/pieces.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using gui_test::U8;
using ui::wxb::DialogWindow;

TEST(GuiPlugin, StatisShowsItsWindowAndAnswersNormalExit) {
  REQUIRE_DISPLAY();
  testing_support::TempAppDir app(true);
  // Size level 2 of the dialog's layout section: window 640 x 420, the exit
  // button near its right-hand corner.
  app.Write("Control/Screen.CFG",
            "--TavrinStatis\n"
            "  0 ----    0  300    0  500\n"
            "  0    2  250   30  400   80\n"
            "  2 ----    0  420    0  640\n"
            "  2    2  370   26  540   90\n");
  std::string shot = std::string(TAVRIN_BINARY_DIR) + "/gui-statis.png";
  int colours = 0;
  bool shown = false;
  Driver drive;
  drive
      .Then([&](DialogWindow& w) {
        shown = w.frame()->IsShown();
        EXPECT_EQ(U8(u8"修改基础词条对照表"), w.frame()->GetTitle());
        EXPECT_EQ(U8(u8"退出"), w.WidgetOf(ui::IDCANCEL)->GetLabel());
        EXPECT_EQ(wxSize(640, 420), w.frame()->GetSize());
        EXPECT_EQ(wxRect(540, 370, 90, 26), w.WidgetOf(ui::IDCANCEL)->GetRect());
        colours = gui_test::SaveScreenshot(w, shot);
      })
      .Then([&](DialogWindow& w) {
        wxWindow* button = w.WidgetOf(ui::IDCANCEL);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
      })
      .Start();
  auto library = plugin::Library::Load(app.path(), "TavrinStatis");
  ASSERT_TRUE(library);
  plugin::CallResult r = library->CallDialog(common::JoinPieces({app.path(), "2", "0"}));
  library.reset();   // frees it after the toolkit has finished its events
  ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_EQ("$QRN$C=正常退出", r.answer);
  EXPECT_TRUE(drive.finished());
  EXPECT_TRUE(shown);
  EXPECT_GT(colours, 1) << shot;
  EXPECT_TRUE(ui::ModalStack().empty());
}

}  // namespace
