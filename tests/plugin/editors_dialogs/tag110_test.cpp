// TavrinTag110: the serial codes, the three-character contents element and
// its neighbour with the same codes.
#include <gtest/gtest.h>

#include "tests/plugin/editors_dialogs/editor_run.h"

namespace {

using editor_test::Selection;
using editor_test::Steps;

// One list serves the edits used here: the edit that last had the focus decides where a pick
// writes. With no Focus step the pick goes to kKind, as the last case expects.
constexpr int kList = 1022, kKind = 1005, kMaterial = 1011, kContents = 1013;
// Type a, frequency f, regularity a, material a, contents (3), conference 0,
// title page y, index y, cumulative index 0.
const std::string kField = "  @aafaa   0yy0";


TEST(Tag110, CodesFillTheContentsElementAndItsNeighbourApart) {
  // A case gives its name, the opening field, the user's steps, the expected field and the
  // selection after each pick. Selection {kContents, 1, 2} marks the second character, where the
  // next code goes.
  const std::vector<editor_test::PickCase> cases = {
      {"three codes fill the contents element, a fourth replaces its first", kField,
       [](Steps& s) {
         s.Focus(kContents);
         // From three blanks the element grows to a, ac and ach. After h the selection is back at
         // 0 to 1, so b lands there and leaves bch.
         for (const char* line : {"a=书目", "c=索引", "h=年鉴", "b=目录"}) s.Pick(kList, line);
       },
       "  @aafaabch0yy0",
       {{kContents, 1, 2}, {kContents, 2, 3}, {kContents, 0, 1}, {kContents, 1, 2}}},
      {"the neighbour with the same codes starts at its own first character", kField,
       [](Steps& s) {
         s.Focus(kContents).Pick(kList, "a=书目").Pick(kList, "c=索引").Pick(kList, "h=年鉴");
         s.Focus(kMaterial).Pick(kList, "c=索引");
       },
       "  @aafacach0yy0", {{kContents, 1, 2}, {kContents, 2, 3}, {kContents, 0, 1}, {kMaterial, 0, 1}}},
      {"moving from the contents element after one code restarts it when the neighbour was listed", kField,
       [](Steps& s) {
         // Two picks in a row would give "ap". Leaving for the neighbour and coming back puts p
         // over the a instead, so the element ends as p and two blanks.
         s.Focus(kContents).Pick(kList, "a=书目").Focus(kMaterial).Focus(kContents).Pick(kList, "p=传记");
       },
       "  @aafaap  0yy0", {{kContents, 1, 2}, {kContents, 1, 2}}},
      {"two clicks on one line write its code twice", "  @aafaaxyz0yy0",
       [](Steps& s) { s.Focus(kContents).Pick(kList, "a=书目").Pick(kList, "a=书目"); },
       "  @aafaaaaz0yy0", {{kContents, 1, 2}, {kContents, 2, 3}}},
      {"three clicks on one line write the first, second and third position, a fourth the first again",
       "  @aafaaxyz0yy0",
       [](Steps& s) {
         s.Focus(kContents);
         for (int n = 0; n < 3; ++n) s.Pick(kList, "c=索引");
         s.Pick(kList, "a=书目");
       },
       "  @aafaaacc0yy0", {{kContents, 1, 2}, {kContents, 2, 3}, {kContents, 0, 1}, {kContents, 1, 2}}},
      {"the blank code writes a blank", kField,
       [](Steps& s) { s.Focus(kMaterial).Pick(kList, " =不用位置"); }, "  @aafa    0yy0", {{kMaterial, 0, 1}}},
      {"the kind of serial is listed first and replaced at once", kField,
       [](Steps& s) { s.Pick(kList, "c=报纸"); }, "  @acfaa   0yy0", {{kKind, 0, 1}}},
  };
  editor_test::CheckPickCases("TavrinTag110", cases);
}

}  // namespace
