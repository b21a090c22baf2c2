// ParseTitleStatement: statement and reading to title-area subfields, in the
// exact order the later builders read them.
#include <gtest/gtest.h>

#include "convert/builders/statement_pieces.h"
#include "series_test_util.h"
#include "tests/support/gbk_print.h"

using namespace series_test;

namespace {

struct Case {
  const char* what;
  std::string statement, reading, expected;
};

TEST(ParseTitleStatementTest, Table) {
  const Case cases[] = {
      {"title and reading", "T", "R", "@aT@AR"},
      {"every part of one work", "T : O = P / X ; Y", "R : RO",
       "@aT@AR@eO@ERO@d= P@fX@gY"},
      {"two works", "T1 / X1 . T2 / X2", "", "@aT1@fX1@cT2@fX2"},
      {"readings of two works", "T1 . T2", "R1 . R2", "@aT1@AR1@cT2@CR2"},
      {"titles joined by ;", "T1 ; T2 / X", "R1 ; R2", "@aT1@AR1@aT2@AR2@fX"},
      {"unspaced / cuts the title", "A/B", "", "@aA@fB"},
      {"anything after a second / is dropped", "T / X / Z", "", "@aT@fX"},
      {"full-width colon; a full-width solidus is no cut", "題：副題／著者", "", "@a題@e副題／著者"},
      {"Japanese title with reading", "日本語学 : 研究と教育", "ニホンゴガク : ケンキュウ ト キョウイク",
       "@a日本語学@Aニホンゴガク@e研究と教育@Eケンキュウ ト キョウイク"},
      {"responsibility alone", "/ X", "", "@fX"},
      {"reading alone", "", "R", "@AR"},
      {"statement and reading empty", "", "", ""},
      {"a reading without its lower-case subfield stays", "T . T2", "R . R2 . R3",
       "@aT@AR@cT2@CR2@CR3"},
      {"an upper-case mark of the statement's own moves without a reading", "T : O / X@Ey", "",
       "@aT@eO@Ey@fX"},
  };
  for (const Case& c : cases) {
    SeriesRun run("");
    EXPECT_GBK_EQ(c.expected, run.converter.ParseTitleStatement(c.statement, c.reading))
        << c.what;
  }
}

// A "@" inside a two-byte character is no subfield mark: the reading moved
// behind $a is found past the title 園 (88 40), whose trail byte is "@".
TEST(ParseTitleStatementTest, TrailByteAtIsNoMark) {
  SeriesRun run("");
  EXPECT_GBK_EQ("@a園@Aエン", run.converter.ParseTitleStatement("園", "エン"));
}

// A statement with one reading that no mark cuts: the reading goes exactly
// where the general move puts it behind the statement's parse, also where
// the statement's own marks were replaced, a lone lead byte ends the title
// and takes the "@" behind it as its trail byte, or a text holds an "@" of
// its own.
TEST(ParseTitleStatementTest, OneReadingMovesAsTheGeneralMoveMovesIt) {
  struct Parts {
    const char* what;
    std::string statement, reading;
  };
  const Parts cases[] = {
      {"title, responsibility, reading", "T / X", "R"},
      {"no responsibility", "T", "R"},
      {"titles joined by ;", "T1 ; T2 / X", "R"},
      {"every part of one work", "T : O = P / X ; Y", "R"},
      {"two works", "T1 / X1 . T2 / X2", "R"},
      {"a lone lead byte ends the title", "T\x81 / X", "R"},
      {"a lone lead byte ends the title before a replaced mark", "T\x81 ; T2", "R"},
      {"a lone lead byte ends the responsibility", "T / X\x81", "R"},
      {"an @ in the title", "T@b / X", "R"},
      {"an @ in the responsibility", "T / X@b", "R"},
      {"an @ in the reading", "T / X", "R@c"},
      {"no title", "/ X", "R"},
      {"two-byte characters", "日本 : 副題 / 山田", "ニホン"},
      // The reading moves through a copy of its own up to a length, and
      // longer ones in place.
      {"a reading of 256 bytes with its mark", "T / X", std::string(254, 'R')},
      {"a reading of 257 bytes with its mark", "T / X", std::string(255, 'R')},
      {"a long reading behind a long responsibility", "T / " + std::string(300, 'X'),
       std::string(400, 'R')},
  };
  for (const Parts& c : cases) {
    SeriesRun run("");
    const convert::CRecordText rt(run.state);
    const std::string unmoved = run.converter.ParseTitleStatement(c.statement, "") + "@A" + c.reading;
    EXPECT_GBK_EQ(rt.MoveUppercaseSubfields(unmoved),
                  run.converter.ParseTitleStatement(c.statement, c.reading))
        << c.what;
  }
}

// The marks of a parse found in one walk by blocks: each "@c" as a plain
// search finds it, also across a block's end, at the text's end and in a
// last short block.
TEST(ParseTitleStatementTest, MarkLettersAsASearchFindsThem) {
  const std::string texts[] = {
      "",
      "@",
      "@a",
      "x@",
      "@a@A@e@E",
      std::string(15, 'x') + "@c",
      std::string(14, 'x') + "@c",
      std::string(16, 'x') + "@C",
      std::string(31, 'x') + "@z@",
      "@@a" + std::string(40, 'y') + "@~@\x7f@\x80",
      "@a園@Aエン@f" + std::string(20, '\xB0') + "@g",
  };
  for (const std::string& text : texts) {
    const uint64_t letters = convert::MarkLetters(text);
    for (int c = 0x40; c < 0x80; ++c) {
      const std::string mark = {'@', static_cast<char>(c)};
      EXPECT_EQ(text.find(mark) != std::string::npos,
                convert::HoldsMark(letters, static_cast<char>(c)))
          << text.size() << " bytes, mark " << mark;
    }
  }
}

}  // namespace
