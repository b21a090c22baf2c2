// Reading NII record texts: items, groups, stretches, string fields.
#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "tests/support/gbk_print.h"

using namespace engine_test;

namespace {

// One GetItem lookup. The tag is passed with its "=", n counts the matches from zero, and name
// labels a failure.
struct ItemCase {
  const char* name;
  std::string text;
  std::string tag;
  int n;
  std::string expected;
};

class GetItemTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(GetItemTest, AnswersValueOrEnd) {
  Toolkit t;
  const ItemCase& c = GetParam();
  EXPECT_GBK_EQ(c.expected, t.rt.GetItem(c.text, RS, c.tag, c.n)) << c.name;
}

// Items puts an RS in front of each string, so a last "" makes the record end in RS and leaving it
// out makes the last value run to the end of the text. The cases keep two answers apart: "NOTE="
// is present and answers "", while an absent tag, a missing n-th match or a negative n answers
// "_END_".
INSTANTIATE_TEST_SUITE_P(
    Items, GetItemTest,
    ::testing::Values(
        ItemCase{"first", Items({"ISBN=4-01", "VOL=1", ""}), "VOL=", 0, "1"},
        ItemCase{"no second", Items({"ISBN=4-01", "VOL=1", ""}), "VOL=", 1, "_END_"},
        ItemCase{"absent tag", Items({"ISBN=4-01", "VOL=1", ""}), "PRICE=", 0, "_END_"},
        ItemCase{"empty value is not absent", Items({"NOTE=", ""}), "NOTE=", 0, ""},
        ItemCase{"value to the end", Items({"TRD=東京の本"}), "TRD=", 0, "東京の本"},
        ItemCase{"first item has no RS", "_DBNAME_=BOOK" + Items({"ID=BA123"}), "_DBNAME_=", 0,
                 "_END_"},
        ItemCase{"record id", "_DBNAME_=BOOK" + Items({"ID=BA123", ""}), "ID=", 0, "BA123"},
        ItemCase{"no match at the end of a longer tag", Items({"PTBTRR=x", "TRR=y"}), "TRR=", 0,
                 "y"},
        ItemCase{"only the longer tag", Items({"PTBTRR=x"}), "TRR=", 0, "_END_"},
        ItemCase{"value may hold =", Items({"NOTE=a=b", ""}), "NOTE=", 0, "a=b"},
        ItemCase{"second of a repeated item", Items({"NOTE=a", "X=1", "NOTE=b", ""}), "NOTE=", 1,
                 "b"},
        ItemCase{"negative n", Items({"NOTE=a"}), "NOTE=", -1, "_END_"},
        // A lone lead byte in front of RS does not take the RS with it.
        ItemCase{"lone lead byte", Items({"TRD=\x81", "VOL=3"}), "VOL=", 0, "3"},
        ItemCase{"lone lead byte value", Items({"TRD=\x81", "VOL=3"}), "TRD=", 0, "\x81"}));

// A group starts with the RS behind its open mark and stops before the RS of its close mark. It
// therefore has the form of a record itself, and GetItem can read its first item like any other.
TEST(GetGroupTest, SecondGroupAndNoThird) {
  Toolkit t;
  std::string rec = "_DBNAME_=BOOK" + Items({"<VOLG>", "VOL=1", "</VOLG>", "<VOLG>", "VOL=2",
                                             "PRICE=500", "</VOLG>", "ID=X"});
  EXPECT_GBK_EQ(Items({"VOL=2", "PRICE=500"}), t.rt.GetGroup(rec, RS, "<VOLG>", "</VOLG>", 1));
  EXPECT_EQ("_END_", t.rt.GetGroup(rec, RS, "<VOLG>", "</VOLG>", 2));
  // PRICE=500 stands in the second group, so asking the first group for it must answer "_END_": a
  // lookup in a group may not run on into the rest of the record.
  std::string first = t.rt.GetGroup(rec, RS, "<VOLG>", "</VOLG>", 0);
  EXPECT_EQ("1", t.rt.GetItem(first, RS, "VOL=", 0));
  EXPECT_EQ("_END_", t.rt.GetItem(first, RS, "PRICE=", 0));
}

// Without "</CLN>" the group is not lost: it takes in all that follows, here also NOTE=n, which
// stands behind the CLN items.
TEST(GetGroupTest, MissingCloseRunsToTheEnd) {
  Toolkit t;
  std::string rec = Items({"ID=X", "<CLN>", "CLNN=1", "CLNV=2", "NOTE=n"});
  EXPECT_GBK_EQ(Items({"CLNN=1", "CLNV=2", "NOTE=n"}), t.rt.GetGroup(rec, RS, "<CLN>", "</CLN>", 0));
}

// Each open mark counts as a group start, and the group ends at the first close mark behind it.
// Group 0 thus holds the second "<TR>" as plain text, and group 1 starts inside group 0 and shares
// its end.
TEST(GetGroupTest, SecondOpenBeforeCloseIsNoNesting) {
  Toolkit t;
  std::string rec = Items({"<TR>", "TRD=a", "<TR>", "TRD=b", "</TR>"});
  EXPECT_GBK_EQ(Items({"TRD=a", "<TR>", "TRD=b"}), t.rt.GetGroup(rec, RS, "<TR>", "</TR>", 0));
  EXPECT_GBK_EQ(Items({"TRD=b"}), t.rt.GetGroup(rec, RS, "<TR>", "</TR>", 1));
}

// Shared by two tables. For GetStringField, open holds the separator and close stays empty and is
// not passed on.
struct BetweenCase {
  std::string text, open, close;
  int n;
  std::string expected;
};

// A missing close mark lets the value run to the end, as "x(1" answers "1". An empty pair answers
// "", while a pair that is not there answers "_END_".
TEST(GetBetweenTest, Table) {
  Toolkit t;
  const BetweenCase cases[] = {
      {"x(1)y(2)", "(", ")", 1, "2"},
      {"x(1)y(2)", "(", ")", 0, "1"},
      {"x(1)y(2)", "(", ")", 2, "_END_"},
      {"x(1", "(", ")", 0, "1"},
      {"()", "(", ")", 0, ""},
      // The trail byte of 郵 (E0 5D) is no close mark.
      {"[郵便]", "[", "]", 0, "郵便"},
      {"a[郵", "[", "]", 0, "郵"},
  };
  for (const auto& c : cases)
    EXPECT_GBK_EQ(c.expected, t.rt.GetBetween(c.text, c.open, c.close, c.n)) << c.text;
}

// Unlike GetBetween, a field past the last one answers "", not "_END_". For "a / " a caller
// therefore can't tell the empty field 1 from the absent field 2.
TEST(GetStringFieldTest, Table) {
  Toolkit t;
  const BetweenCase cases[] = {
      {"a / b / c", " / ", "", 2, "c"},
      {"a / b / c", " / ", "", 3, ""},
      {"a / b / c", " / ", "", 0, "a"},
      {"a / b / c", " / ", "", 1, "b"},
      {"abc", " / ", "", 0, "abc"},
      {"abc", " / ", "", 1, ""},
      {"a / ", " / ", "", 1, ""},
      {"a / ", " / ", "", 2, ""},
      // "~" as a trail byte (魚 F4 7E) is no separator.
      {"魚~料理", "~", "", 0, "魚"},
      {"魚~料理", "~", "", 1, "料理"},
  };
  for (const auto& c : cases)
    EXPECT_GBK_EQ(c.expected, t.rt.GetStringField(c.text, c.open, c.n)) << c.text << " " << c.n;
}

// Trail bytes that equal "@", "_", "]" or "~" never start a match.
TEST(BoundaryTest, TrailBytesAreNoMarks) {
  Toolkit t;
  // The close mark is empty in these calls; "_END_" comes from the open mark not being found.
  EXPECT_EQ("_END_", t.rt.GetBetween("幼稚園2010", "@", "", 0));
  EXPECT_EQ("_END_", t.rt.GetBetween("児童--発達", "_", "", 0));
  EXPECT_EQ("_END_", t.rt.GetBetween("郵便", "]", "", 0));
  EXPECT_EQ("_END_", t.rt.GetBetween("魚--料理", "~", "", 0));
  // With no separator found, field 0 is the whole text, so a false match on the trail byte would
  // show as a cut value.
  EXPECT_GBK_EQ("幼稚園2010", t.rt.GetStringField("幼稚園2010", "@", 0));
}

}  // namespace
