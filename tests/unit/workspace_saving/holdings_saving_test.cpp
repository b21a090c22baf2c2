// The values the holdings submission and the record log take from the
// settings and the rows.
#include <gtest/gtest.h>

#include "workstation/workspace/holdings.h"
#include "workstation/workspace/saving.h"

namespace workstation {
namespace {

TEST(Holdings, LocationDropsThreeBytesWithoutCuttingACharacter) {
  struct Case {
    std::string locaSelec, location;
  } cases[] = {
      {"01_书库", "书库"},
      {"", "@"},
      {"01_", ""},
      {"ab", ""},
      {"(1)", ""},
      {"0书库", "库"},       // the third byte leads a character: it goes whole
      {"书库阅览", "阅览"},     // the third byte leads 库: both characters go
      {"01_@aB", "@aB"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.location, HoldingsLocation(c.locaSelec)) << c.locaSelec;
}

TEST(Holdings, ClassNumberOfA686Content) {
  EXPECT_EQ("210.5/8", NiiClassNumber("@a210.5@28"));
  EXPECT_EQ("913.6/9", NiiClassNumber("@a913.6@29@a"));
  // "@" as a trail byte is no mark: 0x81 0x40 is one character.
  EXPECT_EQ(std::string("\x81@a1"), NiiClassNumber(std::string("\x81@a1")));
  EXPECT_EQ("BA33829470", NiiRecordId("@a(NII)BA33829470"));
  EXPECT_EQ("", NiiRecordId("@a(NII)"));
  EXPECT_TRUE(HoldingAccepted("提交馆藏成功"));
  EXPECT_TRUE(HoldingAccepted("重复提交馆藏"));
  EXPECT_FALSE(HoldingAccepted("认证与馆不符"));
}

TEST(Saving, QueryMarksNameEachFieldOnce) {
  std::vector<catalog::RecordRow> rows = {
      {"HAD", "", "00000nam0 2200000   45  "}, {"010", "  ", "@a4-00-0@?x"}, {"200", "1 ", "@a书"},
      {"", "", "@?y"},                         {"", "", "@?z"},               {"215", "  ", "@a1册@?"},
  };
  QueryMarks marks = FindQueryMarks(rows);
  EXPECT_EQ("010 200 215", marks.tags);
  EXPECT_EQ(1, marks.firstRow);
  // "@" behind a lead byte is part of the character.
  EXPECT_EQ(-1, FindQueryMarks({{"HAD", "", "x"}, {"200", "1 ", std::string("@a\x81@?")}}).firstRow);
}

TEST(Saving, RecordLogContentByCase) {
  struct Case {
    RecordLogItems items;
    std::string content;
  } cases[] = {
      {{"BA33829470", true, "书库", "I313.45", false, false}, "BA33829470〓书库〓I313.45〓ISO"},
      {{"BA33829470", false, "书库", "I313.45", true, false}, "BA33829470〓DBS"},
      {{"BA33829470", false, "", "", false, true}, "BA33829470〓ISO〓T"},
      {{"BA33829470", true, "@", "I313.45", true, true}, "BA33829470〓@〓I313.45〓DBS〓T"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.content, RecordLogContent(c.items));
}

}  // namespace
}  // namespace workstation
