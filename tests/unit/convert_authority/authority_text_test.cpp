// The record-text operations of the authority converter.
#include <gtest/gtest.h>

#include "convert/authority/authority_text.h"
#include "tests/support/gbk_print.h"

namespace {

using convert::authority::GetFieldAt;
using convert::authority::MoveQualifierToEnd;
using convert::authority::RemoveDuplicateFields;
using convert::authority::RemoveSubfields;

const std::string kLabel = "00000nx  a22000005  45  ";

TEST(MoveQualifierToEndTest, Cases) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"山田 (1950-) 太郎", "山田  太郎(1950-)"},
      {"(Sir) John", " John(Sir)"},
      {"Smith, John", "Smith, John"},         // no "("
      {"山田 (1950-", "山田 (1950-"},          // no ")": to the end, which stays the end
      {"a(1)b(2)", "ab(2)(1)"},               // only the first qualifier moves
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.expected, MoveQualifierToEnd(c.text));
}

TEST(GetFieldAtTest, FieldsByPosition) {
  const std::string record = kLabel + "\x1E" "001x" "\x1E" "100  @ay" "\x1E" "200 1@a山田";
  EXPECT_EQ("001x", GetFieldAt(record, 0));
  EXPECT_EQ("100  @ay", GetFieldAt(record, 1));
  EXPECT_GBK_EQ("200 1@a山田", GetFieldAt(record, 2));
  EXPECT_EQ("", GetFieldAt(record, 3));
  EXPECT_EQ("", GetFieldAt(record, -1));
  EXPECT_EQ("", GetFieldAt(kLabel, 0));
  EXPECT_EQ("", GetFieldAt("", 0));
}

TEST(RemoveSubfieldsTest, Cases) {
  struct Case {
    std::string field, expected;
  } cases[] = {
      {"400 1@7da0ydc0y/1@aスズキ@bハナコ", "400 1@aスズキ@bハナコ"},
      {"400  @aヤマダ@7da0ydc0y", "400  @aヤマダ"},            // the last subfield
      {"410@7x@ay@7z@bw", "410@ay@bw"},                         // every occurrence
      {"400  @7@7da0y@ax", "400  @ax"},                          // one behind another
      {"400  @a桜7", "400  @a桜7"},                              // 桜 is 97 40: no "@7"
      {"400  @7da桜0y@ax", "400  @ax"},                          // a trail "@" ends nothing
      {"400  @aX", "400  @aX"},
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.expected, RemoveSubfields(c.field, "@7"));
}

TEST(RemoveDuplicateFieldsTest, KeepsTheFirstOfFieldsThatDifferOnlyInScript) {
  const std::string record = kLabel +
                             "\x1E" "400 1@7da0ydc0y/1@aスズキ@bハナコ"
                             "\x1E" "400 1@aヤマダ"
                             "\x1E" "400 1@aスズキ@bハナコ"           // repeats the first
                             "\x1E" "400 1@7da0yba0y@aヤマダ"          // repeats the second
                             "\x1E" "400  @aヤマダ"                    // other indicators
                             "\x1E" "410 1@aヤマダ"                    // other tag
                             "\x1E" "400 1@aスズキ,@bハナコ";          // other subfields
  const std::string expected = kLabel +
                               "\x1E" "400 1@7da0ydc0y/1@aスズキ@bハナコ"
                               "\x1E" "400 1@aヤマダ"
                               "\x1E" "400  @aヤマダ"
                               "\x1E" "410 1@aヤマダ"
                               "\x1E" "400 1@aスズキ,@bハナコ";
  EXPECT_GBK_EQ(expected, RemoveDuplicateFields(record));
}

// Many fields: a repeat of an early or a late field, with or without its
// script subfield, goes, whichever way the kept fields are looked up.
TEST(RemoveDuplicateFieldsTest, RepeatsAmongManyFields) {
  std::string record = kLabel, expected = kLabel;
  for (int i = 0; i < 40; ++i) {
    const std::string field = "\x1E" "400 1@a" + std::to_string(i);
    record += field;
    expected += field;
    if (i % 3 == 0) record += "\x1E" "400 1@7ba@a" + std::to_string(i / 2);
  }
  record += "\x1E" "400 1@a3" "\x1E" "400 1@a39" "\x1E" "400 1@a40";
  expected += "\x1E" "400 1@a40";
  EXPECT_EQ(expected, RemoveDuplicateFields(record));
}

TEST(RemoveDuplicateFieldsTest, LabelAloneAndEmptyFieldsInTheMiddle) {
  EXPECT_EQ(kLabel, RemoveDuplicateFields(kLabel));
  // An empty field does not end the walk: the fields behind it stay.
  const std::string record = kLabel + "\x1E" "\x1E" "801 0@aCN";
  EXPECT_EQ(record, RemoveDuplicateFields(record));
}

}  // namespace
