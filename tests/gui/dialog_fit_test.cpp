// Every dialog plug-in that opens without a server, at every screen-size
// level: each shown caption fits its control in the font the dialog uses,
// and the window ends a little below its lowest control.
#include <gtest/gtest.h>

#include <functional>

#include "common/contracts/search_call.h"
#include "common/pieces.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "tests/gui/gui_env.h"
#include "tests/gui/text_fit.h"
#include "tests/support/temp_app_dir.h"

namespace {

using gui_test::Driver;
using ui::wxb::DialogWindow;

struct Opened {
  const char* name;
  // The call's argument for the application folder and the level.
  std::function<std::string(const std::string& dir, int level)> argument;
};

std::string Editor(const std::string& dir, int level, std::vector<std::string> middle) {
  std::vector<std::string> all = {dir};
  all.insert(all.end(), middle.begin(), middle.end());
  all.push_back(std::to_string(level));
  all.push_back("0");
  return common::JoinPieces(all);
}

const Opened kDialogs[] = {
    {"TavrinTagHAD", [](auto& d, int l) { return Editor(d, l, {"01234nam0 2200289   45  "}); }},
    {"TavrinTag100", [](auto& d, int l) { return Editor(d, l, {"  @a20150310d2015    km y0jpny0103    ea"}); }},
    {"TavrinTag105", [](auto& d, int l) { return Editor(d, l, {"  @aa   y   000yy"}); }},
    {"TavrinTag106", [](auto& d, int l) { return Editor(d, l, {"  @ar"}); }},
    {"TavrinTag110", [](auto& d, int l) { return Editor(d, l, {"  @aafaa   0yy0"}); }},
    {"TavrinTagGBK", [](auto& d, int l) { return Editor(d, l, {"2001 @a红楼梦@f曹雪芹", "Books"}); }},
    {"TavrinKeyGBK", [](auto& d, int l) { return keygbk::ToArgument(d, l); }},
    {"TavrinStatis", [](auto& d, int l) { return common::JoinPieces({d, std::to_string(l), "0"}); }},
    {"TavrinSystem",
     [](auto& d, int l) {
       return common::JoinPieces({d, "/q.php", "127.0.0.1", "1", "A000007", "", "SPYYYYYYYYYYYY", std::to_string(l), "N"});
     }},
};

struct Case {
  const Opened* dialog;
  int level;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.dialog->name << " level " << c.level; }

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Opened& d : kDialogs)
    for (int level = 0; level <= 3; ++level) cases.push_back(Case{&d, level});
  return cases;
}

class GuiDialogFit : public testing::TestWithParam<Case> {};

TEST_P(GuiDialogFit, CaptionsFitAndNoEmptyBandBelow) {
  REQUIRE_DISPLAY();
  const Case& c = GetParam();
  testing_support::TempAppDir app(true);
  std::vector<std::string> cut;
  int band = -1, rounds = 0;
  Driver drive;
  drive.Until([&](DialogWindow& w) { return w.frame()->IsShown() && ++rounds > 15; })
      .Then([&](DialogWindow& w) {
        cut = gui_test::CutCaptions(w);
        band = gui_test::EmptyBandBelowControls(w);
        w.dialog().Close();
      })
      .Start();
  auto library = plugin::Library::Load(app.path(), c.dialog->name);
  ASSERT_TRUE(library);
  plugin::CallResult r = library->CallDialog(c.dialog->argument(app.path(), c.level));
  library.reset();
  EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
  EXPECT_TRUE(drive.finished());
  for (const std::string& finding : cut) ADD_FAILURE() << "cut caption: " << finding;
  EXPECT_GE(band, 0);
  EXPECT_LE(band, 12) << "empty band below the lowest control";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GuiDialogFit, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.dialog->name) + "_level" + std::to_string(info.param.level);
                         });

}  // namespace
