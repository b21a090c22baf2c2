// Country codes, Unicode escapes, the CJK and date tests, names.
#include <gtest/gtest.h>

#include <set>

#include "convert/engine/country_codes.h"
#include "convert/engine/unicode_escapes.h"
#include "engine_test_util.h"
#include "tests/support/gbk_print.h"

using namespace engine_test;

namespace {

// Pins the table's size, then looks codes up through a built state. A code found in the table
// gives its two-letter counterpart; anything else comes back as it was passed.
TEST(CountryCodeTest, TableSizeAndFirstPairWins) {
  EXPECT_EQ(227u, convert::StandardCountryCodes().size());
  Toolkit t;
  // The source codes are not the answers' own scheme: "ch" gives TW while "sz" gives CH. Case
  // counts, so "JA" stays "JA", and texts of one, three or no characters come back unchanged.
  struct Case {
    const char* code;
    const char* expected;
  } cases[] = {{"ja", "JP"}, {"cc", "CN"}, {"ch", "TW"}, {"sz", "CH"}, {"##", "PM"},
               {"an", "AD"}, {"rh", "ZW"}, {"JA", "JA"}, {"xx", "xx"}, {"j", "j"},
               {"", ""},     {"jap", "jap"}};
  for (const auto& c : cases) EXPECT_EQ(c.expected, t.rt.LookupCountryCode(c.code)) << c.code;
}

// The lookup does not build its table on demand. Over a state whose table was never filled it
// finds nothing and hands the code back.
TEST(CountryCodeTest, UnbuiltTableAnswersTheCode) {
  convert::ConversionState empty;
  EXPECT_EQ("ja", convert::CRecordText(empty).LookupCountryCode("ja"));
}

// Checks the rows themselves, without a lookup: five-byte keys starting with "U", no key twice,
// and two-byte values whose lead byte is at least A1.
TEST(UnicodeEscapeTest, RowsAreUniqueAndTwoByteGbk) {
  const auto& rows = convert::StandardUnicodeEscapes();
  EXPECT_EQ(127u, rows.size());
  std::set<std::string> keys;
  for (const auto& r : rows) {
    EXPECT_TRUE(keys.insert(std::string(r.key)).second) << r.key;
    // The length checks are ASSERTs because the lines behind them index into the key and the
    // value.
    ASSERT_EQ(5u, r.key.size());
    EXPECT_EQ('U', r.key[0]);
    ASSERT_EQ(2u, r.gbk.size()) << r.key;
    EXPECT_GE(static_cast<unsigned char>(r.gbk[0]), 0xA1) << r.key;
  }
}

// A complete escape is nine bytes in GBK: two for the mark, five for the key and two for the
// semicolons.
std::string Escape(const std::string& key) { return "◆" + key + ";;"; }

TEST(UnicodeEscapeTest, ReplacesKnownRows) {
  Toolkit t;
  struct Case {
    const char* key;
    const char* gbk;
  } cases[] = {{"U00E9", "\xA8\xA6"},  {"U0101", "\xA8\xA1"}, {"U0115", "\xA8\xA7"},
               {"U002C", "\xA3\xAC"},  {"U002B", "\xA3\xAB"}, {"U007E", "\xA1\xAB"},
               {"U30FB", "\xA1\xA4"},  {"U0391", "\xA6\xA1"}, {"U03A3", "\xA6\xB2"},
               {"U03A9", "\xA6\xB8"},  {"U03B1", "\xA6\xC1"}, {"U03C3", "\xA6\xD2"},
               {"U03C9", "\xA6\xD8"},  {"U0410", "\xA7\xA1"}, {"U0401", "\xA7\xA7"},
               {"U0416", "\xA7\xA8"},  {"U042F", "\xA7\xC1"}, {"U0251", "\xA8\xBB"},
               {"U25EF", "\xA1\xF0"}};
  // Text on both sides shows that exactly the escape is taken out: "Caf", nine bytes and "!"
  // become "Caf", two bytes and "!".
  for (const auto& c : cases)
    EXPECT_GBK_EQ(std::string("Caf") + c.gbk + "!",
                  t.rt.ReplaceUnicodeEscapes("Caf" + Escape(c.key) + "!"))
        << c.key;
}

TEST(UnicodeEscapeTest, UnknownAndShortEscapesStay) {
  Toolkit t;
  const std::string unknown = Escape("U1234");
  // An unknown escape is kept whole, semicolons included, and does not stop the search: the known
  // one right behind it is still replaced.
  EXPECT_GBK_EQ(unknown + "é", t.rt.ReplaceUnicodeEscapes(unknown + Escape("U00E9")));
  // Keys are compared with their case, so a lower-case "u00e9" is not the row U00E9.
  EXPECT_GBK_EQ("a" + Escape("u00e9"), t.rt.ReplaceUnicodeEscapes("a" + Escape("u00e9")));
  EXPECT_GBK_EQ("a◆U00", t.rt.ReplaceUnicodeEscapes("a◆U00"));
  EXPECT_GBK_EQ("a◆", t.rt.ReplaceUnicodeEscapes("a◆"));
  // An escape cut short behind its key: clamped at the end of the text.
  EXPECT_GBK_EQ("aé", t.rt.ReplaceUnicodeEscapes("a◆U00E9;"));
  EXPECT_GBK_EQ("éé", t.rt.ReplaceUnicodeEscapes(Escape("U00E9") + Escape("U00E9")));
  // An unknown escape whose 9 bytes end inside a character: the search
  // goes on at the next character, which finds the escape behind it.
  EXPECT_GBK_EQ("◆中文字東é", t.rt.ReplaceUnicodeEscapes("◆中文字東◆U00E9"));
  EXPECT_GBK_EQ("◆中文字東", t.rt.ReplaceUnicodeEscapes("◆中文字東"));
}

// Being two bytes long is not enough: the accented pinyin letters answer false, while a full-width
// digit, a Greek capital and katakana answer true. One such character anywhere in the text
// suffices.
TEST(HasCjkCharacterTest, Table) {
  Toolkit t;
  struct Case {
    std::string text;
    bool expected;
  } cases[] = {{"abc", false}, {"abcā", false}, {"abc東", true}, {"１", true},
               {"", false},    {"Ωmega", true}, {"カナ", true},  {"ǖǘ", false}};
  for (const auto& c : cases) EXPECT_EQ(c.expected, t.rt.HasCjkCharacter(c.text)) << c.text;
}

// An empty text counts as a date. "BC 200?" and "AD 1998" pass but "ABCD" does not, so accepting
// those letters one by one would break the table. A trailing 生 or 年生 is accepted, but one more
// character behind it is not.
TEST(IsDateOnlyTest, Table) {
  Toolkit t;
  struct Case {
    std::string text;
    bool expected;
  } cases[] = {{"1998-2005", true}, {"BC 200?", true}, {"", true},        {"1920生", true},
               {"1920年生", true},  {"1920年生不", false}, {"ABCD", false}, {"AD 1998", true},
               {"1998．5", true},   {"1998～", true},  {"明治", false},   {"1998 ？", true}};
  for (const auto& c : cases) EXPECT_EQ(c.expected, t.rt.IsDateOnly(c.text)) << c.text;
}

// A bracketed part in front of a name goes with its content, but brackets around the whole name
// lose only themselves. Blanks beside a CJK character vanish and runs between Latin words shrink
// to one. In the tab case the ends are trimmed, the blank before the inner tab stays and the one
// before 山 goes.
TEST(CleanNameTest, Table) {
  Toolkit t;
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"[山田太郎]", "山田太郎"},
      {"(監修)山田太郎", "山田太郎"},
      {"（監修）山田", "山田"},
      {"〔編〕山田", "山田"},
      {"[編]山田", "山田"},
      {"  Smith,  John  ", "Smith, John"},
      {"山田 太郎", "山田太郎"},
      {"Smith 山田", "Smith山田"},
      // Only blanks run together; other white space goes only at the ends.
      {"\t a  \t  山 \n", "a \t山"},
      {"   ", ""},
      {"ヤマダ·タロウ", "ヤマダタロウ"},
      // 住まい holds A1 A4 ("·") across 住 and ま: it stays whole.
      {"住まい", "住まい"},
      // 郵 ends with "]" (E0 5D): no closing bracket.
      {"[郵便局", "[郵便局"},
  };
  for (const auto& c : cases) EXPECT_GBK_EQ(c.expected, t.rt.CleanName(c.text)) << c.text;
}

// Traditional and Japanese forms can meet in one simplified character, as 發 and 発 do in 发. The
// cleaning of names applies here too: "[發] 行" loses its bracketed part and leaves only 行. Kana,
// ASCII and a lone lead byte pass through.
TEST(SimplifyCharactersTest, Table) {
  Toolkit t;
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"發", "发"},       {"発", "发"},       {"預", "预"},          {"衝", "冲"},
      {"臺灣", "台湾"},   {"學", "学"},       {"圖書館", "图书馆"},  {"ABC", "ABC"},
      {"カタカナ", "カタカナ"}, {"发", "发"}, {"[發] 行", "行"},   {"山田 學", "山田学"},
      {"\x81", "\x81"},
  };
  for (const auto& c : cases) EXPECT_GBK_EQ(c.expected, t.rt.SimplifyCharacters(c.text)) << c.text;
}

// Cleaning does not depend on the variant table: the blanks go, but 發 keeps its form because there
// is nothing to map it with.
TEST(SimplifyCharactersTest, WithoutTheTableOnlyCleans) {
  convert::ConversionState empty;
  EXPECT_GBK_EQ("發行", convert::CRecordText(empty).SimplifyCharacters(" 發 行 "));
}

}  // namespace
