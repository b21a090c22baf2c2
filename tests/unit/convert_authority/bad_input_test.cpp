// Bad input: absent items leave their fields out, nothing crashes, and no
// field takes what belongs to another.
#include <gtest/gtest.h>

#include "authority_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using authority_test::ConvertAuthority;
using authority_test::Expected;
using authority_test::Lines;
using authority_test::Record;

class AuthorityBadInputTest : public ::testing::Test {
 protected:
  authority_test::FixedToday today_;
};

// Without any item the fields that need no input stand, and the missing
// record id leaves the absence marker in 035 for the host to report.
TEST_F(AuthorityBadInputTest, EmptyRecord) {
  EXPECT_GBK_EQ(Expected("00000nx  a22000005  45  ", {
                    "035  @a(NII)_END_",
                    "100  @a20240131cmul|50      ||0",
                    "106  @a1",
                    "801 0@aCN@bVEK@c20240131",
                }),
                Lines(ConvertAuthority("")));
}

// Every cut of a full record converts: the label keeps its 24 bytes and
// the fields stay in ascending tag order.
TEST_F(AuthorityBadInputTest, EveryTruncationConverts) {
  const std::string record = Record({
      "_DBNAME_=NAME", "ID=DA00000001", "TYPE=p", "<HDNG>", "HDNGD=山田, 太郎 (1950-)",
      "HDNGR=ヤマダ, タロウ", "HDNGVR=Yamada, Taro", "</HDNG>", "DATE=1950-", "NOTE=EDSRC:A",
      "<SF>", "SFD=山田, *太郎", "SFR=ヤマダ", "SFVR=Yamada", "</SF>", "<SAF>", "SAFD=鈴木",
      "SAFR=スズキ", "SAFVR=Suzuki", "</SAF>", "<PTBL>", "PTBNO=部会, 1. 京都 ; 2", "</PTBL>"});
  for (size_t cut = 0; cut <= record.size(); ++cut) {
    const std::string out = ConvertAuthority(record.substr(0, cut));
    ASSERT_GE(out.size(), 24u) << cut;
    EXPECT_EQ("00000nx  ", out.substr(0, 9)) << cut;
    std::string previous = "000";
    for (size_t i = out.find('\x1E', 24); i != std::string::npos; i = out.find('\x1E', i + 1)) {
      std::string tag = out.substr(i + 1, 3);
      EXPECT_LE(previous, tag) << cut << " " << testing_support::Readable(out);
      previous = tag;
    }
  }
}

// An item without a value counts as absent: no reference without a name,
// no empty dates, no empty note parts; a missing name in 210 is reported
// through the absence marker.
TEST_F(AuthorityBadInputTest, EmptyValuesCountAsAbsent) {
  const std::string record = Record({
      "_DBNAME_=NAME", "ID=DA1", "TYPE=c", "<HDNG>", "HDNG=協会", "HDNGD=", "HDNGR=",
      "HDNGVR=", "</HDNG>", "DATE=", "PLACE=", "NOTE=", "NOTE=SRC:", "<SF>", "SFD=", "SFR=",
      "SFVR=", "</SF>", "<SAF>", "SAFD=", "SAFR=", "SAFVR=", "</SAF>"});
  EXPECT_GBK_EQ(Expected("00000nx  b22000005  45  ", {
                    "035  @a(NII)DA1",
                    "100  @a20240131cmul|50      ||0",
                    "106  @a1",
                    "150  @au",
                    "21002@7da0yda0y@a_END_",
                    "801 0@aCN@bVEK@c20240131",
                }),
                Lines(ConvertAuthority(record)));
  const std::string person = Record({"_DBNAME_=NAME", "ID=", "TYPE=p", "<HDNG>", "HDNGD=",
                                     "</HDNG>", "<SF>", "SFD=", "SFR=", "SFVR=", "</SF>", "DATE=1950-"});
  EXPECT_GBK_EQ(Expected("00000nx  a22000005  45  ", {
                    "035  @a(NII)_END_",
                    "100  @a20240131cmul|50      ||0",
                    "101  @aund",
                    "102  @aXX",
                    "106  @a1",
                    "120  @aub",
                    "801 0@aCN@bVEK@c20240131",
                    "830  @aDATE: 1950-. ",
                }),
                Lines(ConvertAuthority(person)));
}

// Groups without their close item.
TEST_F(AuthorityBadInputTest, OpenGroups) {
  const std::string record = Record({"_DBNAME_=NAME", "ID=DA1", "TYPE=p", "<HDNG>",
                                     "HDNGD=山田, 太郎", "<SAF>", "SAFD=鈴木"});
  const std::string lines = Lines(ConvertAuthority(record));
  EXPECT_NE(std::string::npos, lines.find("200 1@7da0yda0y@a山田,@b太郎\n"))
      << testing_support::Readable(lines);
  EXPECT_NE(std::string::npos, lines.find("500 1@a鈴木@5z\n")) << testing_support::Readable(lines);
  EXPECT_EQ(std::string::npos, lines.find("_END_")) << testing_support::Readable(lines);
}

// A lone lead byte at the very end and "@" trail bytes in names do not
// break the character walks.
TEST_F(AuthorityBadInputTest, TrailBytesAndLoneLeadByte) {
  const std::string record = Record({"_DBNAME_=NAME", "ID=DA1", "TYPE=p", "<HDNG>",
                                     "HDNGD=桜園, 花", "HDNGR=サクラ, ハナ", "</HDNG>", "<SAF>",
                                     "SAFR=サクラ, ハナ", "</SAF>"}) + "\x81";
  const std::string lines = Lines(ConvertAuthority(record));
  EXPECT_NE(std::string::npos, lines.find("200 1@7da0yda0y@a桜園,@b花\n"))
      << testing_support::Readable(lines);
  // The see-also reading with script stays, the one without is dropped.
  EXPECT_NE(std::string::npos, lines.find("400 1@7da0ydc0y/1@aサクラ@bハナ"));
  EXPECT_EQ(std::string::npos, lines.find("400 1@aサクラ@bハナ"));
}

}  // namespace
