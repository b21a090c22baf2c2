// The normalising steps of the heading conversion, each on its own.
#include <gtest/gtest.h>

#include "subjects_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using subjects_test::Subjects;

struct Case {
  const char* in;
  const char* out;
};

TEST(HeadingNormalizeTest, ToHalfWidth) {
  Subjects s;
  const Case cases[] = {
      {"１９９０", "1990"},
      {"  Ａｂｃ：ｚ；？ ", "Abc:z;?"},
      {"（東京）", "（東京）"},  // full-width parentheses stay
      {"‐—～", "---"},
      {"，．／［＼］｛｝′", ",./[\\]{}'"},
      {"1990ー2000", "1990-2000"},
      {"カーカ", "カーカ"},        // a long vowel between kana stays
      {"1ーー2", "1ーー2"},        // not between two digits
      {"ー1", "ー1"},              // nothing before it
      {"A -- B", "A--B"},
      {"A--  B", "A--B"},
      {"A --B", "A--B"},            // a blank on one side only
      {"A- -B", "A- -B"},           // no "--"
      {"a~b", "a-b"},
      {"魚~", "魚-"},              // 魚 is F4 7E: its trail byte is no "~"
      {"１ー２", "1-2"},            // digits folded first
      {"1\xA9ー2", "1\xA9ー2"},    // a lone A9 in front: the A9 60 behind is a character
      {"\xB0\xA9\x60", "\xB0\xA9\x60"},  // A9 the trail byte of B0A9: no ー
      {"1\xB0\xA9\x60" "2", "1\xB0\xA9\x60" "2"},
      {"‐- A", "--A"},              // a folded dash makes the pair
      {"A —-", "A--"},
      {"A-日- B", "A-日- B"},        // no "--" next to the blank
      {"A--日 B", "A--日 B"},
      {"A--B --C-- D", "A--B--C--D"},
      {"日本　歴史", "日本　歴史"},  // the full-width blank stays
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.out, s.converter.ToHalfWidth(c.in)) << c.in;
}

TEST(HeadingNormalizeTest, FoldingTableHasItsEntries) {
  Subjects s;
  std::string all, expected;
  for (int i = 0; i < 26; ++i) {
    all += {static_cast<char>(0xA3), static_cast<char>(0xC1 + i), static_cast<char>(0xA3),
            static_cast<char>(0xE1 + i)};
    expected += {static_cast<char>('A' + i), static_cast<char>('a' + i)};
  }
  EXPECT_EQ(expected, s.converter.ToHalfWidth(all));
}

TEST(HeadingNormalizeTest, MarkSubdivisions) {
  Subjects s;
  const Case cases[] = {
      {"日本--歴史", "日本__歴史"},
      {"日本ーー歴史", "日本__歴史"},
      {"日本---歴史", "日本__歴史"},
      // Runs of dashes: each "---" from the left, then each "--".
      {"a----b", "a__-b"},
      {"a-----b", "a__b"},
      {"a------b", "a__b"},
      {"a-------b-c--d---", "a__-b-c__d__"},
      {"-", "-"},
      {"--", "__"},
      // A new mark next to a "_" of the text, to another mark or to a blank.
      {"a__--b", "a__b"},
      {"a--_b", "a___b"},
      {"aーー--b", "a__b"},
      {"a-- b", "a__b"},
      {"日本____歴史", "日本__歴史"},
      {"日本 __ 歴史", "日本__歴史"},
      {"日本 __歴史", "日本__歴史"},   // a blank on one side only
      {"日本__ 歴史", "日本__歴史"},
      {"日本 --歴史", "日本__歴史"},   // the blank is next to the new mark
      {"日本_ _歴史", "日本_ _歴史"},  // no "__"
      {"X(1868__1912)", "X(1868-1912)"},
      {"X(1868--1912)__Y(a__b)", "X(1868-1912)__Y(a-b)"},
      {"a)__b", "a)__b"},             // a ")" without "(" changes nothing
      {"(a)__b)", "(a)__b)"},          // a ")" closes its "(" once
      {"(達__)", "(達-)"},             // 達 is DF 5F: three "_" bytes, one mark
      {"(達_)", "(達_)"},
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.out, s.converter.MarkSubdivisions(c.in)) << c.in;
}

TEST(HeadingNormalizeTest, NormalizeSpacing) {
  Subjects s;
  struct KindCase {
    const char* kind;
    const char* in;
    const char* out;
  };
  const KindCase cases[] = {
      {"K", "日本 - 歴史", "日本__歴史"},
      {"K", "日本/歴史", "日本__歴史"},
      {"A", "山田-太郎", "山田,太郎"},     // ", " in, then its blank out again
      {"A", "Smith-John", "Smith-John"},
      {"AB", "山田-太郎", "山田__太郎"},   // only the kind "A" is personal
      {"K", "A , B", "A, B"},
      {"K", "A,B", "A, B"},
      {"K", "A,", "A,"},
      {"K", "日本 歴史", "日本歴史"},
      {"K", "東京(日本 - 歴史)", "東京(日本 - 歴史)"},  // inside parentheses
      {"K", "1990 - 2000", "1990-2000"},
      {"K", "日本 -歴史 -1990", "日本__歴史-1990"},
      {"K", "-日本", "-日本"},        // nothing in front of the dash
      {"K", "日本 (- 歴史)", "日本 (- 歴史)"},
      // Each pass finds the parentheses afresh: an unclosed "(" at the end
      // does not hide the dash in front of it.
      {"K", "日本-歴史(注", "日本__歴史(注"},
  };
  for (const KindCase& c : cases)
    EXPECT_GBK_EQ(c.out, s.converter.NormalizeSpacing(c.in, c.kind)) << c.kind << " " << c.in;
}

TEST(HeadingNormalizeTest, NormalizeBcDates) {
  Subjects s;
  const Case cases[] = {
      {"Rome__300 B.C.", "Rome__B.C.300."},
      {"B.C. 300", "B.C..300"},
      {"1990 ", "1990"},
      {"日本__歴史", "日本__歴史"},
      // Blanks at the end of a run with text behind it separate words.
      {"Apollo 11 (Spacecraft)", "Apollo 11 (Spacecraft)"},
      {"Egypt__To 332 B.C. and after", "Egypt__To B.C.332. and after"},
      {"1 2 3x", "123x"},
      {"日本 1868 - 1912 年", "日本 1868 - 1912 年"},  // blanks end the runs: they stay
      {"1 .C 2", "1.C2"},
      {"x 1 ", "x 1"},
      {"1\x81 2", "1\x81 2"},       // a lone lead byte ends the run
      // \x81\x42 is one character: its trail byte 42 is no "B".
      {"\x81\x42.C1", "\x81\x42.C1"},
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.out, s.converter.NormalizeBcDates(c.in)) << c.in;
}

TEST(HeadingNormalizeTest, NameScript) {
  Subjects s;
  const std::pair<const char*, int> cases[] = {
      {"Smith, John", 0}, {"Иванов", 1}, {"Lā", 1},       {"山田", 2},
      {"ABC(東京)", 0},   {"Иван山", 2}, {"", 0},         {"\x81", 2},
  };
  for (const auto& [text, script] : cases)
    EXPECT_EQ(script, s.converter.GetNameScript(text)) << testing_support::Readable(text);
  s.converter.ClassifyEntryElement("Smith__歴史");
  EXPECT_EQ(0, s.converter.NameScript());
  s.converter.ClassifyEntryElement("歴史__Smith");
  EXPECT_EQ(2, s.converter.NameScript());
}

TEST(HeadingNormalizeTest, TerminatedField) {
  Subjects s;
  EXPECT_EQ("a", s.converter.GetTerminatedField("a__b__", "__", 0));
  EXPECT_EQ("b", s.converter.GetTerminatedField("a__b__", "__", 1));
  EXPECT_EQ("", s.converter.GetTerminatedField("a__b__", "__", 2));
  EXPECT_EQ("", s.converter.GetTerminatedField("a", "__", 0));  // not terminated
  EXPECT_EQ("", s.converter.GetTerminatedField("__", "__", 0));
  EXPECT_GBK_EQ("達", s.converter.GetTerminatedField("達__x__", "__", 0));
}

TEST(HeadingNormalizeTest, IsYear) {
  Subjects s;
  const std::pair<const char*, bool> cases[] = {
      {"1990", true},       {"1990?", true},   {"A.D. 1000", true}, {"BC 200", true},
      {"1868ー1912", true}, {"１９９０", false}, {"1990年", false}, {"昭和", false},
  };
  for (const auto& [text, year] : cases) EXPECT_EQ(year, s.converter.IsYear(text)) << text;
}

}  // namespace
