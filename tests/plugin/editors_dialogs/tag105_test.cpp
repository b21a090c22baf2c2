// TavrinTag105 loaded from the built application folder: codes picked into
// the seven elements of field 105, the position of the next code, and the
// selection that shows it.
#include <gtest/gtest.h>

#include "tests/plugin/editors_dialogs/editor_run.h"

namespace {

using editor_test::RunEditor;
using editor_test::Selection;
using editor_test::Steps;
using testing_support::TempAppDir;

constexpr int kList = 1018, kIllustrations = 1005, kContents = 1007, kIndex = 1013;
// Indicators, "@a", then illustrations (4), form of contents (4), conference,
// festschrift, index, literature and biography codes.
const std::string kField = "  @a        000yy";


TEST(Tag105, CodesLandWhereTheLastOneEnded) {
  // The first a behind "@" is the subfield mark and not a code, so "@acb" holds the codes c and b.
  // In the last case the three characters "  @" get blanks up to 8, where the contents element
  // starts, then m and three more blanks to fill its four positions.
  const std::vector<editor_test::PickCase> cases = {
      {"two codes fill element 0 from its start", kField,
       [](Steps& s) { s.Pick(kList, "a=图(illustrations)").Pick(kList, "b=地图(maps)"); },
       "  @aab      000yy", {{kIllustrations, 1, 2}, {kIllustrations, 2, 3}}},
      {"a fifth code wraps to the first position", kField,
       [](Steps& s) {
         // Four positions for five codes: a to d fill them, the selection goes back to 0 to 1
         // after d, and e then replaces a.
         for (const char* line : {"a=图(illustrations)", "b=地图(maps)", "c=肖像(portraits)", "d=航行图(charts)",
                                  "e=设计图(plans)"})
           s.Pick(kList, line);
       },
       "  @aebcd    000yy",
       {{kIllustrations, 1, 2}, {kIllustrations, 2, 3}, {kIllustrations, 3, 4}, {kIllustrations, 0, 1},
        {kIllustrations, 1, 2}}},
      {"a detour through another element restarts at the first position", kField,
       [](Steps& s) {
         // Coming back from another element sets the next position to the first one, so c
         // overwrites a and b stays.
         s.Pick(kList, "a=图(illustrations)").Pick(kList, "b=地图(maps)");
         s.Focus(kContents).Focus(kIllustrations).Pick(kList, "c=肖像(portraits)");
       },
       "  @acb      000yy", {{kIllustrations, 1, 2}, {kIllustrations, 2, 3}, {kIllustrations, 1, 2}}},
      {"a detour through a button keeps the position", kField,
       [](Steps& s) {
         // Focus only moves onto the Cancel button without pressing it, so the dialog stays open.
         // The button isn't an element, and b still goes behind a.
         s.Pick(kList, "a=图(illustrations)").Focus(ui::IDCANCEL).Focus(kIllustrations).Pick(kList, "b=地图(maps)");
       },
       "  @aab      000yy", {{kIllustrations, 1, 2}, {kIllustrations, 2, 3}}},
      {"the blank code writes a blank", "  @aabcd    000yy",
       [](Steps& s) { s.Pick(kList, " =不用的位置"); }, "  @a bcd    000yy", {{kIllustrations, 1, 2}}},
      {"a one-character element is replaced at every click", kField,
       [](Steps& s) { s.Focus(kIndex).Pick(kList, "1=有索引").Pick(kList, "0=无索引"); },
       "  @a        000yy", {{kIndex, 0, 1}, {kIndex, 0, 1}}},
      {"a short field text is padded up to the element", "  @",
       [](Steps& s) { s.Focus(kContents).Pick(kList, "m=学位论文"); }, "  @     m   ", {{kContents, 1, 2}}},
  };
  editor_test::CheckPickCases("TavrinTag105", cases);
}

TEST(Tag105, OpensWithElementZeroListedAndItsFirstPositionSelected) {
  TempAppDir app(true);
  std::vector<std::string> lines;
  Selection first;
  std::string shown;
  Steps steps;
  // The wait lets the focus delay of the opening dialog run out before anything is read. It goes
  // to the script directly, since Steps waits only together with a focus change or a pick.
  steps.script.Wait(250).Do([&](ui::Dialog& d) {
    lines = d.Item(kList).items();
    first = Selection{d.focus(), d.Item(d.focus()).selStart(), d.Item(d.focus()).selEnd()};
    shown = d.Item(1003).text() + "|" + d.Item(1002).text() + "|" + d.Item(kContents).text();
  });
  auto run = RunEditor(app, "TavrinTag105", {"  @aabcdz   000yy", "0", "0"}, steps.Ok());
  EXPECT_EQ("$QRN$C=  @aabcdz   000yy", run.answer);
  // Fatal, because front() and back() below need lines to look at.
  ASSERT_EQ(17u, lines.size());
  EXPECT_EQ("a=图(illustrations)", lines.front());
  EXPECT_EQ(" =不用的位置", lines.back());
  EXPECT_EQ((Selection{kIllustrations, 0, 1}), first);
  // The whole field text, the tag and the contents edit. That edit holds all four characters of
  // its element, so the blanks after z belong to the expected text.
  EXPECT_EQ("  @aabcdz   000yy|105|z   ", shown);
}

}  // namespace
