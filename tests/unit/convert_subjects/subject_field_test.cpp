// Whole headings through ConvertSubjectHeading: the field, indicators and
// subfields it answers, with and without list entries.
#include <gtest/gtest.h>

#include "subjects_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using subjects_test::CrLfLines;
using subjects_test::Subjects;

// "_END_" in kind, reading or system is the value an absent item has. The expected field starts
// with the tag and two indicators, so "600 0@a" is tag 600 with the indicators " 0".
struct Case {
  const char* what;
  const char* kind;
  const char* heading;
  const char* reading;
  const char* system;
  const char* field;
};

// The converter is passed by reference and shared by all rows of a table, so anything left over
// from one heading would spoil a later row.
void Check(Subjects& s, const Case& c) {
  EXPECT_GBK_EQ(c.field, s.Convert(c.kind, c.heading, c.reading, c.system)) << c.what;
}

TEST(SubjectFieldTest, WorkedExample) {
  Subjects s;
  // Just the first part of the reading, up to "--", reaches @A; レキシ is dropped. With the lists
  // empty, 江戸時代 is not known as a period and stays an @x.
  EXPECT_GBK_EQ("6060 @a日本@Aニホン@x歴史@x江戸時代@2NDLSH",
                s.Convert("K", "日本--歴史--江戸時代", "ニホン--レキシ", "NDLSH"));
  // Script 2 is the answer for a name with Chinese characters such as 日本. The next heading must
  // give the same field although it starts with ":" and uses ーー for "--".
  EXPECT_EQ(2, s.converter.NameScript());
  // The object is used again from empty.
  EXPECT_GBK_EQ("6060 @a日本@Aニホン@x歴史@x江戸時代@2NDLSH",
                s.Convert("K", ":日本ーー歴史ーー江戸時代", "ニホン--レキシ", "NDLSH"));
}

// With all lists empty.
TEST(SubjectFieldTest, EdgeCasesWithoutLists) {
  Subjects s;
  // Without lists the kind picks the tag: A 600, B 601, D 605, G 607, H 610, and K or an absent
  // kind 606. The text can still override it, as 徳川(家) of kind K becomes a 602 with 徳川家. Years in
  // parentheses go to @f for a person but to @z under K. A date subdivision moves behind the
  // others: "Japan--History--1868-1912--Biography" gives @xHistory@xBiography@z1868-1912. An empty
  // system leaves @2 out, while "_END_" is written as it stands.
  const Case cases[] = {
      {"dates of a person become $f", "A", "山田太郎(1900-1980)", "ヤマダ, タロウ", "NDLSH",
       "600 0@a山田太郎,@Aヤマダ タロウ@f1900-1980@2NDLSH"},
      {"Western personal name", "A", "Smith, John", "_END_", "LCSH", "600 1@aSmith,@bJohn@2LCSH"},
      {"Western name with dates after a comma", "A", "Smith, John, 1900-1980", "_END_", "LCSH",
       "600 1@aSmith,@bJohn@f1900-1980@2LCSH"},
      {"fuller form", "A", "Smith, J. R. (John Ronald)", "_END_", "LCSH",
       "600 1@aSmith,@bJ. R.@g(Smith, John Ronald)@2LCSH"},
      {"dynasty with its years", "K", "清(1644-1912)", "シン", "BSH",
       "6060 @a清@Aシン@z1644-1912@2BSH"},
      {"ruler's number", "K", "ルイ(ルイ14世)", "ルイ", "BSH",
       "6060 @aルイ@Aルイ@d(ルイ14)@z世@2BSH"},
      {"a century is a date, not a ruler", "K", "ヨーロッパ(18世紀)", "ヨーロッパ", "BSH",
       "6060 @aヨーロッパ@Aヨーロッパ@z18世紀@2BSH"},
      {"generation", "A", "市川団十郎(12代目)", "イチカワ, ダンジュウロウ", "NDLSH",
       "600 0@a市川団十郎@Aイチカワ ダンジュウロウ@d(12代目)@2NDLSH"},
      {"period in parentheses", "K", "日本(江戸時代)", "ニホン", "BSH",
       "6060 @a日本@Aニホン@z江戸時代@2BSH"},
      {"qualifier of two bytes stays", "K", "日本(10)", "ニホン(10)", "BSH",
       "6060 @a日本(10)@Aニホン(10)@2BSH"},
      {"reading cut at ( without parenthesis left", "K", "日本", "ニホン(ジャパン)", "BSH",
       "6060 @a日本@Aニホン@2BSH"},
      {"kind H", "H", "日本", "ニホン", "BSH", "610  @a日本@Aニホン@2BSH"},
      {"kind B", "B", "日本図書館協会", "ニホン トショカン キョウカイ", "BSH",
       "60102@a日本図書館協会@Aニホン トショカン キョウカイ@2BSH"},
      {"kind G", "G", "遠野市", "トオノシ", "BSH", "607  @a遠野市@Aトオノシ@2BSH"},
      {"kind D", "D", "源氏物語", "ゲンジ モノガタリ", "BSH",
       "605  @a源氏物語@Aゲンジ モノガタリ@2BSH"},
      {"absent kind and system", "_END_", "日本", "ニホン", "_END_", "6060 @a日本@Aニホン@2_END_"},
      {"empty system", "K", "日本", "ニホン", "", "6060 @a日本@Aニホン"},
      {"family (家)", "K", "徳川(家)", "トクガワ", "BSH", "602  @a徳川家@Aトクガワ@2BSH"},
      {"family (氏)", "K", "藤原(氏)", "フジワラ", "BSH", "602  @a藤原氏@Aフジワラ@2BSH"},
      {"a subdivision of years", "K", "日本--歴史--1868-1912", "ニホン", "BSH",
       "6060 @a日本@Aニホン@x歴史@z1868-1912@2BSH"},
      {"subdivisions behind a date subdivision are kept", "K",
       "Japan--History--1868-1912--Biography", "_END_", "LCSH",
       "6060 @aJapan@xHistory@xBiography@z1868-1912@2LCSH"},
      {"blank inside a name with a number", "K", "Apollo 11 (Spacecraft)", "_END_", "LCSH",
       "6060 @aApollo 11 (Spacecraft)@2LCSH"},
      {"emperor cut in the value it was found in", "K", "X( フランス皇帝1804)", "_END_", "BSH",
       "6060 @aX@d(フランス)@z皇帝1804@2BSH"},
      {"B.C. moved in front", "K", "Rome--History--To 30 B.C.", "_END_", "LCSH",
       "6060 @aRome@xHistory@xTo B.C.30.@2LCSH"},
      {"the serial fixture", "K", "日本語--雑誌", "ニホンゴ--ザッシ", "BSH",
       "6060 @a日本語@Aニホンゴ@x雑誌@2BSH"},
      {"the book fixture with dates", "K", "坂本, 竜馬, 1835-1867--小説",
       "サカモト, リョウマ, 1835-1867--ショウセツ", "NDLSH",
       "6060 @a坂本,竜馬@Aサカモト リョウマ 1835-1867@x小説@z1835-1867@2NDLSH"},
  };
  for (const Case& c : cases) Check(s, c);
}

TEST(SubjectFieldTest, EdgeCasesWithLists) {
  // Each file feeds a different decision: Zone-Y, Unit-A, Family-A and Person-A can change the tag
  // of a heading of kind K, Year-Z and Zone-Y choose @z or @y for a part, and Book-J names the
  // form terms to leave out.
  Subjects s({{"Zone-Y", CrLfLines({"東京", "岩手県"})},
              {"Unit-A", CrLfLines({"国立国会図書館"})},
              {"Family-A", CrLfLines({"徳川"})},
              {"Person-A", CrLfLines({"夏目漱石", "Smith, John"})},
              {"Year-Z", CrLfLines({"江戸時代", "昭和"})},
              {"Book-J", CrLfLines({"伝記", "雑誌"})}});
  // All but one of these headings have kind K, so a tag other than 606 comes from the lists: 東京
  // becomes a 607, and 東京(都) too, because the part before "(" is looked up as well. Form terms
  // vanish: 日本語--雑誌 has no @x here, though it keeps @x雑誌 when the lists are empty. A listed place
  // or period in parentheses is cut out into its own subfield. In 日本--(東京) that empties the
  // subdivision, yet its bare @x stays in front of @y東京.
  const Case cases[] = {
      {"place entry", "K", "東京--歴史", "トウキョウ", "BSH", "607  @a東京@Aトウキョウ@x歴史@2BSH"},
      {"place with a part", "K", "東京(都)", "トウキョウ(ト)", "BSH",
       "607  @a東京(都)@Aトウキョウ(ト)@2BSH"},
      {"corporate entry", "K", "国立国会図書館", "コクリツ コッカイ トショカン", "NDLSH",
       "60102@a国立国会図書館@Aコクリツ コッカイ トショカン@2NDLSH"},
      {"family entry", "K", "徳川", "トクガワ", "BSH", "602  @a徳川@Aトクガワ@2BSH"},
      {"person entry", "K", "夏目漱石--伝記", "ナツメ, ソウセキ", "NDLSH",
       "600 0@a夏目漱石@Aナツメ ソウセキ@2NDLSH"},
      {"Western person entry", "K", "Smith, John", "_END_", "LCSH", "600 1@aSmith,@bJohn@2LCSH"},
      {"period subdivision", "K", "日本--歴史--江戸時代", "ニホン", "NDLSH",
       "6060 @a日本@Aニホン@x歴史@z江戸時代@2NDLSH"},
      {"place subdivision", "K", "民間伝承--岩手県", "ミンカン デンショウ--イワテケン", "BSH",
       "6060 @a民間伝承@Aミンカン デンショウ@y岩手県@2BSH"},
      {"form term left out", "K", "日本語--雑誌", "ニホンゴ--ザッシ", "BSH",
       "6060 @a日本語@Aニホンゴ@2BSH"},
      {"place in parentheses of the entry", "B", "会議(東京)", "カイギ", "BSH",
       "60102@a会議@Aカイギ@y東京@2BSH"},
      {"period in parentheses of the entry", "K", "日本(昭和)", "ニホン", "BSH",
       "6060 @a日本@Aニホン@z昭和@2BSH"},
      {"place cut out of a subdivision leaves an empty $x", "K", "日本--(東京)", "ニホン", "BSH",
       "6060 @a日本@Aニホン@x@y東京@2BSH"},
      {"place and form cut out of a subdivision", "K", "日本--歴史(東京)(伝記)", "ニホン", "BSH",
       "6060 @a日本@Aニホン@x歴史@y東京@2BSH"},
  };
  // The lists were written once for this one object, so the rows also show that they still serve
  // after many conversions.
  for (const Case& c : cases) Check(s, c);
}

}  // namespace
