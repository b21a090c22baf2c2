// The punctuation groups and the operations on them.
#include <gtest/gtest.h>

#include "convert/engine/punctuation_groups.h"
#include "engine_test_util.h"
#include "tests/support/gbk_print.h"

using namespace engine_test;
using convert::MarkSide;

namespace {

// The order of the groups is behaviour, not layout: CutAtPunctuation ends its cut at the mark
// whose group stands first here, so moving a group changes the results of the tests below.
TEST(PunctuationGroupsTest, TableOrderAndCounts) {
  auto groups = convert::StandardPunctuationGroups();
  // Stops the test on a wrong size, since the loop indexes keys and counts, which hold eight
  // entries each.
  ASSERT_EQ(8u, groups.size());
  const char* keys[] = {";", ".", "=", ",", ":", "--", "||", "/"};
  const size_t counts[] = {8, 8, 8, 8, 8, 16, 12, 8};
  size_t total = 0;
  for (size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(keys[i], groups[i].key);
    EXPECT_EQ(counts[i], groups[i].variants.size()) << keys[i];
    total += groups[i].variants.size();
    for (const auto& v : groups[i].variants) EXPECT_LE(v.size(), 6u);
  }
  // 5 * 8 + 16 + 12 + 8 = 76; a variant added to a group changes this sum as well as its entry in
  // counts.
  EXPECT_EQ(76u, total);
  // Full-width forms as GBK bytes, the spaced form first.
  EXPECT_EQ("\x20\xA3\xBB\x20", groups[0].variants[0]);
  EXPECT_EQ("\xA3\xBA", groups[4].variants[3]);
  // The form with both spaces has to come before ": ", because the first variant found decides and
  // ": " also occurs inside " : ".
  EXPECT_EQ(" : ", groups[4].variants[4]);
  EXPECT_EQ(": ", groups[4].variants[5]);
  // The longest form: two double-byte characters between two spaces make the 6 bytes allowed
  // above.
  EXPECT_EQ(" \xA9\x60\xA9\x60 ", groups[5].variants[0]);
  EXPECT_EQ("\xA1\xAA", groups[5].variants[11]);
  EXPECT_EQ(" \xA8\x4F\xA8\x4F ", groups[6].variants[0]);
  EXPECT_EQ("\xA1\xAC", groups[6].variants[11]);
  EXPECT_EQ("\xA3\xAF", groups[7].variants[3]);
}

// One lookup: before picks the side of the mark that is returned. An expected "_END_" means no
// mark was found or the key has no group, while an empty string means the mark was found with
// nothing on that side.
struct PartCase {
  std::string text, key;
  MarkSide before;
  std::string expected;
};

TEST(GetPunctuationPartTest, Table) {
  Toolkit t;
  const PartCase cases[] = {
      {"本題 : 副題", ":", MarkSide::kBefore, "本題"},
      {"本題 : 副題", ":", MarkSide::kAfter, "副題"},
      {"本題：副題", ":", MarkSide::kBefore, "本題"},
      {"本題", ":", MarkSide::kBefore, "_END_"},
      {"a~b", "~", MarkSide::kBefore, "_END_"},
      {"; 後", ";", MarkSide::kBefore, ""},
      // The first variant of the table decides, not the nearest mark.
      {"a;b ; c", ";", MarkSide::kBefore, "a;b"},
      {"a;b ; c", ";", MarkSide::kAfter, "c"},
      // GBK hazards: full-width bytes across two characters are no mark.
      {"学校会計", ";", MarkSide::kBefore, "_END_"},
      {"食品の危害分析", ":", MarkSide::kAfter, "_END_"},
      {"児童--発達", "--", MarkSide::kBefore, "児童"},
      {"児童--発達", "--", MarkSide::kAfter, "発達"},
      {"魚--料理", "--", MarkSide::kAfter, "料理"},
      {"魚--料理", "~", MarkSide::kAfter, "_END_"},
  };
  for (const auto& c : cases)
    EXPECT_GBK_EQ(c.expected, t.rt.GetPunctuationPart(c.text, c.key, c.before)) << c.text;
}

TEST(GetPunctuationPartTest, UnbuiltTableFindsNoGroup) {
  // A default state knows no groups, so even a standard key that occurs in the text is answered
  // like an unknown one.
  convert::ConversionState empty;
  convert::CRecordText rt(empty);
  EXPECT_EQ("_END_", rt.GetPunctuationPart("a : b", ":", MarkSide::kBefore));
}

// The spaces of a variant go with it, so "a , b" becomes "a b". A replacement may hold the key
// itself: in "a@d= b" the new "=" is not matched again, as the search resumes behind it.
TEST(ReplacePunctuationTest, Table) {
  Toolkit t;
  struct Case {
    std::string text, key, replacement, expected;
  } cases[] = {
      {"a ; b ; c", ";", "@v", "a@vb@vc"},
      {"a = b", "=", "@d= ", "a@d= b"},
      {"a＝b=c", "=", "@d= ", "a@d= b@d= c"},
      // The bare ";" in front of the " ; " stays: the search goes on behind.
      {"x;y ; z", ";", "@v", "x;y@vz"},
      {"a , b", ",", " ", "a b"},
      {"abc", "~", "@v", "abc"},
      {"学校会計", ";", "@v", "学校会計"},
      {"食品の危害分析 : 第2版", ":", "@e", "食品の危害分析@e第2版"},
  };
  for (const auto& c : cases)
    EXPECT_GBK_EQ(c.expected, t.rt.ReplacePunctuation(c.text, c.key, c.replacement)) << c.text;
}

// Without a key, or without its mark in the value, the whole trimmed value goes under the whole
// mark. An empty subfield mark drops its part. An empty left part still gets its mark ("@a@e副題"),
// but a blank value adds nothing.
TEST(SplitAtPunctuationTest, Table) {
  Toolkit t;
  struct Case {
    std::string value, before, after, whole, key, expected;
  } cases[] = {
      {"本題 : 副題", "@a", "@e", "@a", ":", "  @a本題@e副題"},
      {"本題", "@a", "@e", "@a", ":", "  @a本題"},
      {"  本題  ", "@a", "@e", "@a", "~", "  @a本題"},
      {"本題 : 副題", "@a", "@e", "@a", "", "  @a本題 : 副題"},
      {"   ", "@a", "@e", "@a", ":", "  "},
      {": 副題", "@a", "@e", "@a", ":", "  @a@e副題"},
      {"本題 : 副題", "", "@e", "@a", ":", "  @e副題"},
      {"本題 : 副題", "@a", "", "@a", ":", "  @a本題"},
      {"本題", "@a", "@e", "", ":", "  "},
      {"学校会計", "@a", "@v", "@a", ";", "  @a学校会計"},
      {"食品の危害分析", "@a", "@e", "@a", ":", "  @a食品の危害分析"},
      {"児童--発達", "@a", "@b", "@a", "--", "  @a児童@b発達"},
  };
  for (const auto& c : cases)
    EXPECT_GBK_EQ(c.expected,
                  t.rt.SplitAtPunctuation("  ", c.value, c.before, c.after, c.whole, c.key, 2))
        << c.value;
}

// Removes the key's mark and what follows, up to the next mark of any group, which stays, or to
// the end of the text. In "a || b . c ; d" the cut runs from " || " to " ; ", so " . c" goes too.
TEST(CutAtPunctuationTest, Table) {
  Toolkit t;
  struct Case {
    std::string text, key, expected;
  } cases[] = {
      {"a || b . c", "||", "a . c"},
      {"a || b", "||", "a"},
      {"a b", "||", "a b"},
      {"a b", "~", "a b"},
      // The end is the first mark in table order (";" before "."), not the
      // nearest one.
      {"a || b . c ; d", "||", "a ; d"},
      {"魚 -- 料理", "--", "魚"},
  };
  for (const auto& c : cases) EXPECT_GBK_EQ(c.expected, t.rt.CutAtPunctuation(c.text, c.key));
}

// The list is split at "_" and its items are replaced by the same text. "aabb" shrinks to "ab" and
// then to nothing, whereas "xab" is replaced just once. An empty list, or one that begins with
// "_", leaves the text as it is.
TEST(ReplaceListItemsTest, Table) {
  Toolkit t;
  struct Case {
    std::string text, list, replacement, expected;
  } cases[] = {
      {"a / b / c", " / ", " ", "a b c"},
      {"a / b; c", " / _;", "", "ab c"},
      {"a / b", "", "-", "a / b"},
      {"a / b", "_ / ", "-", "a / b"},
      // An item joined anew by a replacement is replaced again.
      {"aabb", "ab", "", ""},
      // A replacement that holds its item does not run forever.
      {"xab", "ab", "abab", "xabab"},
      // "_" inside 達 (DF 5F) does not cut an item.
      {"児童発達", "発達_児", "", "童"},
  };
  for (const auto& c : cases)
    EXPECT_GBK_EQ(c.expected, t.rt.ReplaceListItems(c.text, c.list, c.replacement)) << c.text;
}

}  // namespace
