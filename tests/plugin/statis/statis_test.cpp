// TavrinStatis loaded from the built application folder exactly as the main
// program loads plug-ins, shown by the headless backend.
#include <gtest/gtest.h>

#include "common/pieces.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/headless/script.h"
#include "platform/ui/ui.h"
#include "tests/support/temp_app_dir.h"

namespace {

namespace hl = ui::headless;
using testing_support::TempAppDir;

// Columns are size level, control (---- for the window itself), top, height, left and width. The
// neighbouring sections are traps: matching TavrinStatis as a mere prefix would give a 999 by 999
// window, and reading on into TavrinNext would put the level 2 button at 9.
const char* kLayout =
    "--TavrinStatisX\n"
    "  2 ----    0    0  999  999\n"
    "--TavrinStatis\n"
    "  0 ----    0  300    0  500\n"
    "  0    2  250   30  400   80\n"
    "  2 ----    0  420    0  640\n"
    "  2    2  370   26  540   90\n"
    "  2 1234    1    1    1    1\n"
    "--TavrinNext\n"
    "  2    2    9    9    9    9\n";

std::string Arg(const TempAppDir& app, const std::string& size, const std::string& tip) {
  return common::JoinPieces({app.path(), size, tip});
}

TEST(Statis, LoadsFromTheApplicationFolderAndAnswersNormalExit) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", kLayout);
  // Each way of leaving the dialog must give the same answer.
  for (auto script : {hl::Script().Click(ui::IDCANCEL), hl::Script().Esc(), hl::Script().Close(),
                      hl::Script().Enter()}) {
    hl::Start(script);
    auto r = plugin::CallPlugin(app.path(), "TavrinStatis", Arg(app, "0", "0"));
    ASSERT_EQ(plugin::Status::Ok, r.status) << r.detail;
    EXPECT_EQ("$QRN$C=正常退出", r.answer);
    EXPECT_TRUE(hl::Failures().empty());
    // One dialog for each pass, so the count must start afresh with every script.
    ASSERT_EQ(1u, hl::OpenedDialogs().size());
    EXPECT_EQ("修改基础词条对照表", hl::OpenedDialogs()[0].caption);
  }
}

TEST(Statis, MissingExportIsTellableFromAMissingLibrary) {
  TempAppDir app;
  auto lib = plugin::Library::Load(app.path(), "TavrinStatis");
  // Stops here on a failed load, as the lines below dereference lib.
  ASSERT_TRUE(lib);
  EXPECT_TRUE(lib->HasExport("TavrinStatisDialog"));
  // The library loads but lacks the function, which must not be reported like the absent library
  // in the next check.
  EXPECT_EQ(plugin::Status::NoExport, lib->Call("TavrinStatisMissing", "").status);
  EXPECT_EQ(plugin::Status::NotLoadable, plugin::CallPlugin(app.path(), "TavrinAbsent", "").status);
}

TEST(Statis, LayoutAndFontFollowTheSizeLevel) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", kLayout);
  ui::Rect window, button;
  std::optional<ui::Font> font;
  // The step copies the values out while the dialog is open; the captured locals must outlive the
  // plug-in call.
  hl::Start(hl::Script().Expect("CRecordStatisticsDialog").Do([&](ui::Dialog& d) {
    window = d.rect();
    button = d.Item(ui::IDCANCEL).rect();
    font = d.Item(ui::IDCANCEL).font();
  }).Click(ui::IDCANCEL));
  auto r = plugin::CallPlugin(app.path(), "TavrinStatis", Arg(app, "2", "0"));
  EXPECT_EQ("$QRN$C=正常退出", r.answer);
  EXPECT_EQ(640, window.width);
  EXPECT_EQ(420, window.height);
  // Centred on the work area, whatever the row's left and top said.
  ui::Rect area = ui::WorkArea();
  // For a work area 1920 wide starting at 0, left is (1920 - 640) / 2 = 640, not the 0 in the row.
  EXPECT_EQ(area.left + (area.width - 640) / 2, window.left);
  // The row reads top 370, height 26, left 540, width 90, while Rect takes left, top, width,
  // height.
  EXPECT_EQ((ui::Rect{540, 370, 90, 26}), button);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ("宋体", font->face);
  EXPECT_EQ(16, font->pixelHeight);
}

TEST(Statis, NonNumericLevelUsesSizeZeroAndTwelvePixelFont) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", kLayout);
  ui::Rect window;
  int height = 0;
  hl::Start(hl::Script().Do([&](ui::Dialog& d) {
    window = d.rect();
    height = d.Item(ui::IDCANCEL).font()->pixelHeight;
  }).Close());
  plugin::CallPlugin(app.path(), "TavrinStatis", Arg(app, "x", "0"));
  // 500 comes from the level 0 window row; the level 2 row would give 640.
  EXPECT_EQ(500, window.width);
  EXPECT_EQ(12, height);
}

TEST(Statis, MissingScreenCfgWarnsAndTheDialogStillOpens) {
  TempAppDir app;
  // No Screen.CFG is written here, so the dialog has to open without any layout rows.
  hl::Start(hl::Script().Expect("CRecordStatisticsDialog").Click(ui::IDCANCEL));
  auto r = plugin::CallPlugin(app.path(), "TavrinStatis", Arg(app, "1", "0"));
  EXPECT_EQ("$QRN$C=正常退出", r.answer);
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-019", hl::MessageBoxes()[0].title);
  EXPECT_EQ("读取配置文件失败-Screen.CFG！", hl::MessageBoxes()[0].text);
  EXPECT_EQ(ui::MB_ICONWARNING, hl::MessageBoxes()[0].style);
  EXPECT_TRUE(hl::Failures().empty());
}

TEST(Statis, TooltipRelayOnlyForItsSwitchValue) {
  TempAppDir app;
  // "Y" is included to show that only "1" turns the relay on, not any value that looks like a yes.
  for (auto [sw, relays] : {std::pair{"1", true}, std::pair{"Y", false}, std::pair{"0", false}}) {
    int relayed = -1;
    hl::Start(hl::Script().Key('A').Do([&](ui::Dialog& d) { relayed = d.Item(0x7FFF).relayed(); }).Close());
    plugin::CallPlugin(app.path(), "TavrinStatis", Arg(app, "0", sw));
    EXPECT_EQ(relays, relayed > 0) << sw;
  }
}

TEST(Statis, WithoutAScriptTheDialogFailsInsteadOfHanging) {
  TempAppDir app;
  app.Write("Control/Screen.CFG", kLayout);
  // Drops any script an earlier test left behind, so the dialog really has nothing to drive it.
  hl::Reset();
  auto r = plugin::CallPlugin(app.path(), "TavrinStatis", Arg(app, "0", "0"));
  // The call itself succeeds; the trouble shows in the answer's $QRN$W= prefix and in the recorded
  // failure.
  EXPECT_EQ(plugin::Status::Ok, r.status);
  EXPECT_EQ(0u, r.answer.rfind("$QRN$W=", 0));
  ASSERT_EQ(1u, hl::Failures().size());
  EXPECT_NE(std::string::npos, hl::Failures()[0].find("CRecordStatisticsDialog"));
}

}  // namespace
