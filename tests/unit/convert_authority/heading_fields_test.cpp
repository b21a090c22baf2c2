// The name formatting and the heading block (200, 210, 230).
#include <gtest/gtest.h>

#include "authority_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using authority_test::BuilderRun;
using authority_test::Record;
using convert::CAuthorityConverter;

// Each row pins one rule of how FormatHeadingName splits a name. Commas separate the parts: the
// first goes to @a, the later ones to @b, and one blank after a comma is dropped. Dates, either a
// last part such as "1950-" or a parenthesis such as "(1950-)", move to @f at the end. "山田, 太郎
// (1950-), 1990" shows the order of these steps: the parenthesis supplies @f1950-, so 1990 is no
// longer taken as dates and stays a @b.
TEST(FormatHeadingNameTest, Cases) {
  struct Case {
    std::string name, expected;
  } cases[] = {
      {"山田, 太郎, 1950-", "@a山田,@b太郎,@f1950-"},
      {"山田, 太郎 (1950-)", "@a山田,@b太郎 ,@f1950-"},  // the blank before "(" stays
      {"Smith, John (Sir)", "@aSmith,@bJohn (Sir)"},     // not a date: stays in the name
      {"山田 (1950-)", "@a山田 ,@f1950-"},               // one part with dates
      {"Smith, John, Sir", "@aSmith,@bJohn,@bSir"},
      {"Smith,John", "@aSmith,@bJohn"},                  // no blank to skip
      {"Smith,  John", "@aSmith,@b John"},               // only one blank is skipped
      {"1950-", "@a1950-"},                              // a single part is never dates
      {"山田, 1950-1990", "@a山田,@f1950-1990"},
      {"山田, 太郎 (1950-), 1990", "@a山田,@b太郎 ,@b1990,@f1950-"},  // dates already found
      {"(1950-)", "@a"},                                 // nothing left of the name
      {"", "@a"},
  };
  // The name is passed as an argument, so the converter can run on an empty record. All rows share
  // this one converter, so a result that depended on an earlier call would show up as a mismatch.
  BuilderRun run("");
  for (const Case& c : cases) {
    // These rows carry no description, so the input name itself is the failure message.
    EXPECT_GBK_EQ(c.expected, run.converter.FormatHeadingName(c.name)) << c.name;
  }
}

// One row of the table: the record goes in, the named builder runs by itself and its output is
// compared with the expected text. An empty expected text means that the builder must add no
// field.
struct HeadingCase {
  const char* what;
  std::string record;
  // The row picks its builder through this pointer, so 200, 210 and 230 share one loop. The type
  // must match exactly: a builder that gained a parameter, even one with a default value, would no
  // longer convert to it.
  void (CAuthorityConverter::*builder)();
  std::string expected;  // the fields built, one a line
};

// In the numbering row "東京部会, 第3回. 京都" the text before the comma becomes @b and the text after the
// period becomes @c, while "第3回" between them appears nowhere. TYPE sets the indicators of 210: c
// gives 02 and m gives 12. The script of the heading decides between da0yda0y and da0yba0y in @7.
TEST(HeadingFieldsTest, Cases) {
  // Rows with a wrong TYPE or _DBNAME_ stand beside the matching ones because each builder checks
  // for itself whether the record concerns it. A missing heading is not treated alike: 200 and the
  // uniform title are left out, while 210 is still built with _END_ in @a.
  const HeadingCase cases[] = {
      {"person with Chinese-Japanese heading",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNGD=山田, 太郎, 1950-", "</HDNG>"}),
       &CAuthorityConverter::AddPersonalNameHeading, "200 1@7da0yda0y@a山田,@b太郎,@f1950-"},
      {"person in Latin script",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNGD=Smith, John", "</HDNG>"}),
       &CAuthorityConverter::AddPersonalNameHeading, "200 1@7da0yba0y@aSmith,@bJohn"},
      {"person with a pinyin letter only (row A8 is not CJK)",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNGD=Lǚ, Bu", "</HDNG>"}),
       &CAuthorityConverter::AddPersonalNameHeading, "200 1@7da0yba0y@aLǚ,@bBu"},
      {"person without HDNGD",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNG=山田, 太郎", "</HDNG>"}),
       &CAuthorityConverter::AddPersonalNameHeading, ""},
      {"corporate body has no 200",
       Record({"_DBNAME_=NAME", "TYPE=c", "<HDNG>", "HDNGD=山田", "</HDNG>"}),
       &CAuthorityConverter::AddPersonalNameHeading, ""},
      {"meeting with numbering and place",
       Record({"_DBNAME_=NAME", "TYPE=m", "<HDNG>", "HDNGD=日本図書館協会大会", "</HDNG>",
               "<PTBL>", "PTBNO=東京部会, 第3回. 京都", "</PTBL>", "DATE=1990"}),
       &CAuthorityConverter::AddCorporateNameHeading,
       "21012@b東京部会@c京都@7da0yda0y@a日本図書館協会大会@f(1990)"},
      {"meeting whose place part holds a date",
       Record({"_DBNAME_=NAME", "TYPE=m", "<HDNG>", "HDNGD=日本図書館協会大会", "</HDNG>",
               "<PTBL>", "PTBNO=東京部会, 第3回. 京都 ; 1990", "</PTBL>", "DATE=1990"}),
       &CAuthorityConverter::AddCorporateNameHeading,
       "21012@b東京部会@c京都 ; 1990@d1990@7da0yda0y@a日本図書館協会大会@f(1990)"},
      {"meeting whose place part holds ||",
       Record({"_DBNAME_=NAME", "TYPE=m", "<HDNG>", "HDNGD=大会", "</HDNG>",
               "<PTBL>", "PTBNO=部会, 第1回. 京都 || キョウト", "</PTBL>"}),
       &CAuthorityConverter::AddCorporateNameHeading, "21012@b部会@c京都@7da0yda0y@a大会"},
      {"corporate body without PTBL and DATE",
       Record({"_DBNAME_=NAME", "TYPE=c", "<HDNG>", "HDNGD=日本図書館協会", "</HDNG>"}),
       &CAuthorityConverter::AddCorporateNameHeading, "21002@7da0yda0y@a日本図書館協会"},
      {"PTBNO without comma: no @b",
       Record({"_DBNAME_=NAME", "TYPE=c", "<HDNG>", "HDNGD=協会", "</HDNG>",
               "<PTBL>", "PTBNO=部会. 京都", "</PTBL>"}),
       &CAuthorityConverter::AddCorporateNameHeading, "21002@c京都@7da0yda0y@a協会"},
      {"PTBNO without period: neither @c nor @d",
       Record({"_DBNAME_=NAME", "TYPE=c", "<HDNG>", "HDNGD=協会", "</HDNG>",
               "<PTBL>", "PTBNO=部会, 京都 ; 1990", "</PTBL>"}),
       &CAuthorityConverter::AddCorporateNameHeading, "21002@b部会@7da0yda0y@a協会"},
      {"corporate body without heading keeps the absence marker",
       Record({"_DBNAME_=NAME", "TYPE=c"}),
       &CAuthorityConverter::AddCorporateNameHeading, "21002@7da0yda0y@a_END_"},
      {"person has no 210",
       Record({"_DBNAME_=NAME", "TYPE=p", "<HDNG>", "HDNGD=山田", "</HDNG>"}),
       &CAuthorityConverter::AddCorporateNameHeading, ""},
      {"uniform title",
       Record({"_DBNAME_=TITLE", "ID=EA00000001", "<HDNG>", "HDNG=源氏物語", "</HDNG>"}),
       &CAuthorityConverter::AddTitleHeading, "230  @7da0yda0y@a源氏物語@mjpn"},
      {"uniform title without HDNG",
       Record({"_DBNAME_=TITLE", "<HDNG>", "HDNGR=ゲンジ モノガタリ", "</HDNG>"}),
       &CAuthorityConverter::AddTitleHeading, ""},
      {"a name record makes no uniform title",
       Record({"_DBNAME_=NAME", "<HDNG>", "HDNG=源氏物語", "</HDNG>"}),
       &CAuthorityConverter::AddTitleHeading, ""},
      {"series of a book record",
       Record({"_DBNAME_=BOOK", "<PTBL>", "PTBTR=叢書名 / 編者", "PTBNO=第2期. 第5巻", "</PTBL>"}),
       &CAuthorityConverter::AddSeriesTitleHeading,
       "230  @a叢書名@h第2期@i第5巻@7da0yda0y@mjpn"},
      {"series title without responsibility gives no @a",
       Record({"_DBNAME_=BOOK", "<PTBL>", "PTBTR=叢書名", "</PTBL>"}),
       &CAuthorityConverter::AddSeriesTitleHeading, "230  @7da0yda0y@mjpn"},
      {"book series without PTBTR",
       Record({"_DBNAME_=BOOK", "<PTBL>", "PTBNO=第2期. 第5巻", "</PTBL>"}),
       &CAuthorityConverter::AddSeriesTitleHeading, "230@h第2期@i第5巻@mjpn"},
      {"a name record makes no series heading",
       Record({"_DBNAME_=NAME", "<PTBL>", "PTBTR=叢書名 / 編者", "</PTBL>"}),
       &CAuthorityConverter::AddSeriesTitleHeading, ""},
  };
  for (const HeadingCase& c : cases) {
    // A new run for each row keeps the fields built for one record out of the next row's result.
    BuilderRun run(c.record);
    // The whole output is compared, so an extra field or a changed subfield order fails too. A
    // failed row does not stop the loop.
    EXPECT_GBK_EQ(c.expected, run.Run(c.builder)) << c.what;
  }
}

}  // namespace
