// The plain name form, the CNMARC personal heading and blank normalising.
#include <gtest/gtest.h>

#include "names_test_util.h"
#include "tests/support/gbk_print.h"

using namespace names_test;

namespace {

TEST(NormalizeNameFormTest, Table) {
  Converter c;
  struct Case {
    std::string heading, form;
  } cases[] = {
      {"夏目, 漱石(1867-1916)", "夏目漱石"},         // CJK: no blank, dates dropped
      {"山田, 太郎, 1900-", "山田太郎"},
      {"Smith, John, 1950-", "Smith John"},            // Western: a blank between parts
      {"Smith, John (John Henry), 1950-", "Smith John John Henry"},
      {"Smith, 1950", "Smith"},                        // two parts, the last a date
      {"Smith, Jr.", "Smith Jr."},
      {"日本図書館協会", "日本図書館協会"},
      {"東京大学. 文学部", "東京大学. 文学部"},
      {"", ""},
      {",,,", ""},
      {"()", ""},
      {"(", ""},
      {"山田, , 太郎", "山田"},                        // parts end at the first empty one
  };
  for (const auto& k : cases) {
    EXPECT_GBK_EQ(k.form, c.conv.NormalizeNameForm(k.heading)) << testing_support::Readable(k.heading);
  }
}

TEST(FormatPersonalHeadingTest, Table) {
  Converter c;
  struct Case {
    std::string name, group, field;
  } cases[] = {
      // A Japanese family name, given name and dates: no separator, $f.
      {"夏目, 漱石, 1867-1916", "", " 0@a夏目漱石,@f1867-1916"},
      {"夏目, 漱石(1867-1916)", "", " 0@a夏目漱石,@f1867-1916"},
      // A Western surname, forename and an open date.
      {"Smith, John, 1950-", "", " 1@aSmith,@bJohn,@f1950-"},
      {"Smith, John, Jr.", "", " 1@aSmith,@bJohn, Jr."},
      // A fuller form of the forenames becomes $g.
      {"Smith, J. (John)", "", " 1@aSmith,@bJ.@gJohn"},
      {"Smith, J. (John), 1950-", "", " 1@aSmith,@bJ.@gJohn,@f1950-"},
      // A birth year written with 生 becomes an open date; the name is cut.
      {"山田, 太郎(1900生)", "", " 0@a山田太郎,@f1900-"},
      // No dates in the heading: the merged DATE= of the group.
      {"山田, 太郎", Items({"AID=DA00000001", "DATE=1920-1990"}), " 0@a山田太郎,@f1920-1990"},
      // Dates of the heading win over DATE=.
      {"Smith, John, 1950-", Items({"DATE=1800"}), " 1@aSmith,@bJohn,@f1950-"},
      // A word in Japanese characters in parentheses is a title in $c.
      {"山田, 太郎 (医師)", "", " 0@a山田太郎@c(医師)"},
      {"山田, 太郎 (医師)", Items({"DATE=1920-"}), " 0@a山田太郎@c(医師),@f1920-"},
      // CJK names turn "." into a part separator.
      {"山田.太郎", "", " 0@a山田太郎"},
      // A Western name keeps its ".".
      {"Smith, J.", "", " 1@aSmith,@bJ."},
      // Pinyin letters do not make a name CJK.
      {"Lǚ, Xun", "", " 1@aLǚ,@bXun"},
  };
  for (const auto& k : cases) {
    EXPECT_GBK_EQ(k.field, c.conv.FormatPersonalHeading(k.name, k.group))
        << testing_support::Readable(k.name);
  }
}

// An empty DATE= item adds no empty $f.
TEST(FormatPersonalHeadingTest, EmptyDateItemAddsNothing) {
  Converter c;
  EXPECT_GBK_EQ(" 0@a山田太郎", c.conv.FormatPersonalHeading("山田, 太郎", Items({"DATE="})));
}

TEST(FormatPersonalHeadingTest, BadInputNeitherCrashesNorShifts) {
  Converter c;
  struct Case {
    std::string name, field;
  } cases[] = {
      {"", " 1@a"},
      {",", " 1@a"},
      {"((((", " 1@a(((("},
      {")", " 1@a)"},
      {"(1900)", " 1@a,@f1900"},
      // A bracket that never closes: the stretch runs to the end.
      {"山田, 太郎(1900-", " 0@a山田太郎,@f1900-"},
      {"山田, 太郎(", " 0@a山田太郎"},
      // Parentheses inside the dates: not a date, the name stays whole.
      {"山田 (1900-(1950))", " 0@a山田 (1900-(1950))"},
      {"(生生)", " 0@a@c(生生)"},
  };
  for (const auto& k : cases) {
    EXPECT_GBK_EQ(k.field, c.conv.FormatPersonalHeading(k.name, ""))
        << testing_support::Readable(k.name);
  }
}

// An "@b" that the name or the date item brings in turns a fuller form in
// parentheses into $g as one put in for a Western forename does.
TEST(FormatPersonalHeadingTest, MarkBroughtInByTheNameOrTheDate) {
  Converter c;
  struct Case {
    std::string name, group, field;
  } cases[] = {
      {"山田@b (太郎)", "", " 0@a山田@b@c(太郎"},
      // The parts of a CJK name join with no gap: "@" and "b" meet.
      {"山田@, b (太郎)", "", " 0@a山田@b@c(太郎"},
      {"山田, 太郎", Items({"DATE=1900@b (1901)"}), " 0@a山田太郎,@f1900@b@g1901"},
      // A ",@b" that goes out again with a last part that is a date leaves
      // the parentheses as they are.
      {"Smith (John), 1950", "", " 1@aSmith (John),@f1950"},
  };
  for (const auto& k : cases) {
    EXPECT_GBK_EQ(k.field, c.conv.FormatPersonalHeading(k.name, k.group))
        << testing_support::Readable(k.name);
  }
}

TEST(NormalizeBlanksTest, Table) {
  Converter c;
  struct Case {
    std::string text, normal;
  } cases[] = {
      {"Smith   John", "Smith John"},
      {"  Smith John  ", "Smith John"},
      {"山田 太郎", "山田太郎"},
      {"Smith 太郎", "Smith太郎"},
      {"山田 Taro", "山田 Taro"},
      {"山田,  太郎", "山田,太郎"},
      {"", ""},
      {"   ", ""},
      // No blank inside: only white space at an end changes the text.
      {"山田太郎", "山田太郎"},
      {"\t山田", "山田"},
      {"山田\n", "山田"},
      {"\v", ""},
      {"Smith\tJohn", "Smith\tJohn"},
  };
  std::string buffer;
  for (const auto& k : cases) {
    EXPECT_GBK_EQ(k.normal, c.rt.NormalizeBlanks(k.text)) << testing_support::Readable(k.text);
    EXPECT_GBK_EQ(k.normal, c.rt.NormalizedBlanksView(k.text, buffer))
        << testing_support::Readable(k.text);
  }
}

}  // namespace
