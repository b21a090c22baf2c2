// TavrinTagHAD: six one-character positions of the record label; the other
// eighteen characters come back as they were.
#include <gtest/gtest.h>

#include "tests/plugin/editors_dialogs/editor_run.h"

namespace {

using editor_test::RunEditor;
using editor_test::Selection;
using editor_test::Shown;
using editor_test::Steps;
using testing_support::TempAppDir;

constexpr int kList = 1016;
// Twenty-four characters. Counted from 0, the editable codes stand at 5 to 8, 17 and 18, and
// belong in that order to the edits with the odd ids 1005 to 1015.
const std::string kLabel = "01234nam0 2200289   45  ";

struct Case {
  const char* name;
  std::string label;
  std::function<void(Steps&)> user;
  std::string answer;
};

TEST(Leader, PicksChangeOnlyTheirPositions) {
  // The answer keeps the label's length unless a pick lies beyond its end. In the cut-short case
  // the 8 characters of "01234nam" are followed by ten blanks, 8 to 17, so that n lands at 18.
  const std::vector<Case> cases = {
      {"record status n becomes c", kLabel, [](Steps& s) { s.Pick(kList, "c=修改过的记录"); },
       "01234cam0 2200289   45  "},
      {"a blank encoding level", "01234nam0 22002891  45  ",
       [](Steps& s) { s.Focus(1013).Pick(kList, " =完全级"); }, kLabel},
      {"type, level and hierarchy", kLabel,
       [](Steps& s) {
         // All edits share one list, which shows the codes of the edit with the focus, so each
         // Focus has to come before its Pick. Here f goes to 6, s to 7 and 2 to 8.
         s.Focus(1007).Pick(kList, "f=测给制图资料(手稿)").Focus(1009).Pick(kList, "s=连续出版物");
         s.Focus(1011).Pick(kList, "2=最高层以下层次的记录(所有低层记录)");
       },
       "01234nfs2 2200289   45  "},
      {"descriptive form, twice", kLabel,
       [](Steps& s) { s.Focus(1015).Pick(kList, "n=非ISBD格式").Pick(kList, "i=部分的或不完全的ISBD格式"); },
       "01234nam0 2200289 i 45  "},
      {"a label of 23 characters", "01234nam0 2200289   45 ", [](Steps&) {}, "01234nam0 2200289   45 "},
      {"a label of 25 characters", "01234nam0 2200289   45  x", [](Steps& s) { s.Pick(kList, "d=被删除的记录"); },
       "01234dam0 2200289   45  x"},
      {"a label cut short before the last position", "01234nam", [](Steps& s) { s.Focus(1015).Pick(kList, "n=非ISBD格式"); },
       "01234nam          n"},
  };
  TempAppDir app(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Steps steps;
    c.user(steps);
    auto run = RunEditor(app, "TavrinTagHAD", {c.label, "0", "0"}, steps.Ok());
    EXPECT_EQ("$QRN$C=" + c.answer, run.answer) << Shown(run.answer);
    // Each edit holds a single character, so after a pick the selection is back at its start
    // instead of moving on to a next position.
    for (const auto& s : run.selections) EXPECT_EQ(0, s.start) << s;
    EXPECT_TRUE(run.failures.empty());
  }
}

TEST(Leader, OpensWithTheLabelsCodesInTheirEdits) {
  TempAppDir app(true);
  std::vector<std::string> edits;
  Steps steps;
  steps.Do([&](ui::Dialog& d) {
    for (int id = 1005; id <= 1015; id += 2) edits.push_back(d.Item(id).text());
    edits.push_back(d.Item(1002).text());
    edits.push_back(d.caption());
  });
  RunEditor(app, "TavrinTagHAD", {"01234cas1 22002893i 45  ", "0", "0"}, steps.Cancel());
  EXPECT_EQ((std::vector<std::string>{"c", "a", "s", "1", "3", "i", "HAD", "头标区编辑"}), edits);
}

}  // namespace
