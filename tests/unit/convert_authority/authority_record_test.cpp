// Whole authority records: the label, the coded fields per type, the
// notes, the series number and the removal of repeated references.
#include <gtest/gtest.h>

#include "authority_test_util.h"
#include "tests/support/gbk_print.h"

namespace {

using authority_test::ConvertAuthority;
using authority_test::Expected;
using authority_test::Lines;
using authority_test::Record;

// The labels are 24 characters long and differ only at byte 9, 'a' here and 'b' for bodies and
// meetings. Uniform titles and books are expected with the 'a' label too, in spite of this name.
const std::string kPersonLabel = "00000nx  a22000005  45  ";
const std::string kBodyLabel = "00000nx  b22000005  45  ";

class AuthorityRecordTest : public ::testing::Test {
 protected:
  // Fields 100 and 801 carry the day of conversion. Holding the clock at 2024-01-31 for the whole
  // test makes them come out as 20240131; without it the expected records would be right on one
  // day only.
  authority_test::FixedToday today_;
};

// A person with every form of name: heading, reading and romanised form,
// one see-from group with all three forms, one see-also group with all
// three; the see-also reading without script is dropped at the end.
TEST_F(AuthorityRecordTest, PersonWithEveryFormOfName) {
  const std::string record = Record({
      "_DBNAME_=NAME", "ID=DA00000001", "TYPE=p", "<HDNG>", "HDNG=山田, 太郎",
      "HDNGD=山田, 太郎, 1950-", "HDNGR=ヤマダ, タロウ", "HDNGVR=Yamada, Taro", "</HDNG>",
      "DATE=1950-", "PLACE=東京", "NOTE=SRC:Who's who", "NOTE=筆名",
      "<SF>", "SFD=山田, *太*朗", "SFR=ヤマダ, タロ", "SFVR=Yamada, Tarou", "</SF>",
      "<SAF>", "SAFD=鈴木, 花子", "SAFR=スズキ, ハナコ", "SAFVR=Suzuki, Hanako", "</SAF>"});
  // The whole record is compared, so the order of the fields counts as well as their content. "山田,
  // 太郎, 1950-" is cut at its commas into @a, @b and @f, and the asterisks in "*太*朗" disappear. The
  // heading's date is also added to its romanised form and to that of the see-from name, but not
  // to the romanised see-also name; the 500 shows it in brackets as @g.
  EXPECT_GBK_EQ(Expected(kPersonLabel, {
                    "035  @a(NII)DA00000001",
                    "100  @a20240131cmul|50      ||0",
                    "101  @aund",
                    "102  @aXX",
                    "106  @a1",
                    "120  @aub",
                    "200 1@7da0yda0y@a山田,@b太郎,@f1950-",
                    "400  @7da0ydc0y@aヤマダ,@bタロウ",
                    "400 1@7da0ydc0y/1@aスズキ@bハナコ",
                    "400 1@aYamada@bTaro,@f1950-",
                    "400 1@a山田,@b太朗",
                    "400 1@aヤマダ,@bタロ",
                    "400 1@aYamada@bTarou,@f1950-",
                    "400 1@aSuzuki@bHanako",
                    "500 1@a鈴木@b花子@g(1950-)@5z",
                    "801 0@aCN@bVEK@c20240131",
                    "810  @aWho's who. ",
                    "830  @aPLACE：東京; DATE: 1950-; 筆名. ",
                }),
                Lines(ConvertAuthority(record)));
}

TEST_F(AuthorityRecordTest, CorporateBody) {
  const std::string record = Record({
      "_DBNAME_=NAME", "ID=DA00000002", "TYPE=c", "<HDNG>", "HDNG=日本図書館協会",
      "HDNGD=日本図書館協会", "HDNGR=ニホン トショカン キョウカイ",
      "HDNGVR=Nihon Toshokan Kyokai", "</HDNG>", "PLACE=東京", "NOTE=EDSRC:日本の団体",
      "<SF>", "SFD=日本, 文部省. 大臣官房", "SFR=ニホン, モンブショウ. ダイジン カンボウ",
      "SFVR=Nippon, Monbusho", "</SF>",
      "<SAF>", "SAFD=日本文庫協会", "SAFR=ニホン ブンコ キョウカイ", "SAFVR=Nihon Bunko Kyokai",
      "</SAF>"});
  // Names of bodies are cut at periods as well as commas: "日本, 文部省. 大臣官房" gives @a日本, @b文部省 and
  // @b大臣官房. The readings of the see-from name are cut the same way, while blanks inside a name cut
  // nothing.
  EXPECT_GBK_EQ(Expected(kBodyLabel, {
                    "035  @a(NII)DA00000002",
                    "100  @a20240131cmul|50      ||0",
                    "106  @a1",
                    "150  @au",
                    "21002@7da0yda0y@a日本図書館協会",
                    "41002@7da0ydc0y@aニホン トショカン キョウカイ",
                    "41002@aNihon Toshokan Kyokai",
                    "41002@a日本@b文部省@b大臣官房",
                    "41002@aニホン@bモンブショウ@bダイジン カンボウ",
                    "41002@aNippon@bMonbusho",
                    "41002@7da0ydc0y/1@aニホン ブンコ キョウカイ",
                    "41002@aNihon Bunko Kyokai",
                    "51002@5z@7da0yda0y@a日本文庫協会",
                    "801 0@aCN@bVEK@c20240131",
                    "810  @a日本の団体. ",
                    "830  @aPLACE：東京. ",
                }),
                Lines(ConvertAuthority(record)));
}

TEST_F(AuthorityRecordTest, Meeting) {
  // This heading has no plain HDNG item, so the name can only come from HDNGD.
  const std::string record = Record({
      "_DBNAME_=NAME", "ID=DA00000003", "TYPE=m", "<HDNG>", "HDNGD=日本図書館協会大会",
      "HDNGR=ニホン トショカン キョウカイ タイカイ", "HDNGVR=Nihon Toshokan Kyokai Taikai",
      "</HDNG>", "<PTBL>", "PTBNO=東京部会, 第3回. 京都", "</PTBL>", "DATE=1990"});
  // From "東京部会, 第3回. 京都" the part before the comma becomes @b and the part behind the period @c;
  // the "第3回" between them is not carried over. The date is written in brackets in the 210 and
  // plainly behind the reading, and the romanised form goes without it.
  EXPECT_GBK_EQ(Expected(kBodyLabel, {
                    "035  @a(NII)DA00000003",
                    "100  @a20240131cmul|50      ||0",
                    "106  @a1",
                    "21012@b東京部会@c京都@7da0yda0y@a日本図書館協会大会@f(1990)",
                    "41012@7da0ydc0y@aニホン トショカン キョウカイ タイカイ,@f1990",
                    "41012@aNihon Toshokan Kyokai Taikai",
                    "801 0@aCN@bVEK@c20240131",
                    "830  @aDATE: 1990. ",
                }),
                Lines(ConvertAuthority(record)));
}

// The uniform-title and book builders key on the record's leading
// "_DBNAME_=" item.
TEST_F(AuthorityRecordTest, UniformTitle) {
  const std::string record = Record({
      "_DBNAME_=TITLE", "ID=EA00000001", "<HDNG>", "HDNG=源氏物語", "HDNGVR=Genji monogatari",
      "</HDNG>", "<SAF>", "SAFD=宇治十帖", "SAFR=ウジ ジュウジョウ", "</SAF>"});
  // Each reference is written twice, once as a name and once as a title: the romanised heading and
  // the see-also reading in 410 and 430, the see-also form in 510 and 530. The title fields carry
  // @mjpn although no item of the record names a language.
  EXPECT_GBK_EQ(Expected(kPersonLabel, {
                    "035  @a(NII)EA00000001",
                    "100  @a20240131cmul|50      ||0",
                    "106  @a1",
                    "230  @7da0yda0y@a源氏物語@mjpn",
                    "410@aGenji monogatari",
                    "410@7da0ydc0y/1@aウジ ジュウジョウ",
                    "430  @aGenji monogatari@mjpn",
                    "430  @aウジ ジュウジョウ@mjpn",
                    "510@5z@7da0yda0y@a宇治十帖",
                    "530@a宇治十帖@mjpn@5z",
                    "801 0@aCN@bVEK@c20240131",
                }),
                Lines(ConvertAuthority(record)));
}

TEST_F(AuthorityRecordTest, BookSeries) {
  const std::string record = Record({
      "_DBNAME_=BOOK", "ID=BA00000001", "<PTBL>", "PTBTR=叢書名 / 編者", "PTBTRR=ソウショメイ",
      "PTBNO=第2期 ; 5", "</PTBL>", "<PUB>", "PUBP=東京", "PUBL=岩波書店", "PUBDT=1990.4",
      "</PUB>"});
  // The series title ends at the slash, so "編者" is left out. Of "第2期 ; 5" the number behind the
  // semicolon goes to @a of the 890, followed by date, place and publisher, an order other than
  // the record's. The two 430 fields differ in @mjpn, so they are no repeat of each other and both
  // stay.
  EXPECT_GBK_EQ(Expected(kPersonLabel, {
                    "035  @a(NII)BA00000001",
                    "100  @a20240131cmul|50      ||0",
                    "106  @a1",
                    "230  @a叢書名@7da0yda0y@mjpn",  // "第2期 ; 5" holds no period
                    "430  @7da0ydc0y@aソウショメイ@mjpn",
                    "430  @7da0ydc0y@aソウショメイ",
                    "801 0@aCN@bVEK@c20240131",
                    "890  @a5@b1990.4@c東京@c岩波書店",
                }),
                Lines(ConvertAuthority(record)));
}

TEST_F(AuthorityRecordTest, BookWithoutSeriesOrPublicationGetsAnEmpty890) {
  const std::string out = ConvertAuthority(Record({"_DBNAME_=BOOK", "ID=BA00000002"}));
  // Two fields are written even with nothing to hold: the 230 has just its language, and the 890
  // is a bare tag without indicators or subfields.
  EXPECT_GBK_EQ(Expected(kPersonLabel, {
                    "035  @a(NII)BA00000002",
                    "100  @a20240131cmul|50      ||0",
                    "106  @a1",
                    "230@mjpn",
                    "801 0@aCN@bVEK@c20240131",
                    "890",
                }),
                Lines(out));
}

// Which coded fields each type gets, and byte 9 of the label; a corporate
// body or meeting always gets its 210 (here with the absence marker).
TEST_F(AuthorityRecordTest, CodedFieldsByType) {
  struct Case {
    std::string type;
    char entity;
    std::vector<std::string> tags;
  } cases[] = {
      {"TYPE=p", 'a', {"035", "100", "101", "102", "106", "120", "801"}},
      {"TYPE=c", 'b', {"035", "100", "106", "150", "210", "801"}},
      {"TYPE=m", 'b', {"035", "100", "106", "210", "801"}},
      {"TYPE=x", 'a', {"035", "100", "106", "801"}},
      {"CRTDT=19860301", 'a', {"035", "100", "106", "801"}},  // no TYPE at all
  };
  for (const Case& c : cases) {
    const std::string out = ConvertAuthority(Record({"_DBNAME_=NAME", "ID=DA1", c.type.c_str()}));
    // This has to be an ASSERT: byte 9 is read next, and a shorter record would be read beyond its
    // end.
    ASSERT_GE(out.size(), 24u);
    EXPECT_EQ(c.entity, out[9]) << c.type;
    // The tags are collected in the order written. Each RS opens a field whose first three
    // characters are the tag; the label stands before the first RS and so adds none.
    std::vector<std::string> tags;
    for (size_t i = out.find('\x1E'); i != std::string::npos; i = out.find('\x1E', i + 1))
      tags.push_back(out.substr(i + 1, 3));
    // An unknown type such as "x" gives the same fields as no TYPE at all, the four that every
    // type shares.
    EXPECT_EQ(c.tags, tags) << c.type;
  }
}

TEST_F(AuthorityRecordTest, SourceAndNotes) {
  struct Case {
    const char* what;
    std::vector<std::string> items;
    std::string f810, f830;
  } cases[] = {
      {"every kind of note", {"NOTE=EDSRC:A", "NOTE=SRC:B", "NOTE=C"}, "810  @aA; B. ", "830  @aC. "},
      {"place and date first", {"PLACE=東京", "DATE=1950-", "NOTE=SRC:Who's who", "NOTE=筆名"},
       "810  @aWho's who. ", "830  @aPLACE：東京; DATE: 1950-; 筆名. "},
      {"no notes at all", {}, "", ""},
      {"sources only", {"NOTE=SRC:B"}, "810  @aB. ", ""},
  };
  for (const Case& c : cases) {
    std::string record = Record({"_DBNAME_=NAME", "ID=DA1", "TYPE=p"});
    // Record() takes an initializer list, which a vector cannot supply, so the items are added
    // here, each with the RS that must close it.
    for (const std::string& item : c.items) record += item + "\x1E";
    const std::string lines = Lines(ConvertAuthority(record));
    // Gives the first field with this tag, without its line break, or an empty string if there is
    // none. The LF in front of the tag keeps digits inside a field's text from matching. For the
    // last field the second find gives npos, and substr cuts the resulting huge length to what is
    // left.
    auto fieldOf = [&lines](const std::string& tag) {
      size_t at = lines.find("\n" + tag);
      return at == std::string::npos ? std::string()
                                     : lines.substr(at + 1, lines.find('\n', at + 1) - at - 1);
    };
    EXPECT_GBK_EQ(c.f810, fieldOf("810")) << c.what;
    EXPECT_GBK_EQ(c.f830, fieldOf("830")) << c.what;
  }
}

// Escapes are replaced before any builder reads the record.
TEST_F(AuthorityRecordTest, EscapesReplacedInHeadings) {
  const std::string out = ConvertAuthority(Record(
      {"_DBNAME_=NAME", "ID=DA1", "TYPE=p", "<HDNG>", "HDNGD=Caf◆U00E9;;, Jean", "</HDNG>"}));
  // The escape is replaced together with its closing ";;", and the comma behind it still divides
  // the name into @a and @b. This Latin heading gets "ba" in its @7 where the Japanese ones get
  // "da".
  EXPECT_NE(std::string::npos, Lines(out).find("200 1@7da0yba0y@aCafé,@bJean"))
      << testing_support::Readable(out);
}

// A converter used again reads the new record afresh: nothing it read of the
// first one (its type, its heading group, its date) stands in for the second.
TEST_F(AuthorityRecordTest, ASecondRecordIsReadAfresh) {
  const std::string person = Record({"_DBNAME_=NAME", "ID=DA1", "TYPE=p", "<HDNG>",
                                     "HDNGD=山田, 太郎", "</HDNG>", "DATE=1950-"});
  const std::string body = Record({"_DBNAME_=NAME", "ID=DA2", "TYPE=c", "<HDNG>",
                                   "HDNGD=日本図書館協会", "</HDNG>", "DATE=1892"});
  convert::ConversionState state;
  // The converter works on the state it was given here, so putting another text into workRecord is
  // all it takes to hand it the next record.
  convert::CAuthorityConverter converter(state, "");
  state.workRecord = person;
  converter.ConvertRecord();
  state.workRecord = body;
  converter.ConvertRecord();
  // The expected text comes from a new converter with a state of its own, so anything kept from
  // the person, such as its type or the date 1950-, would show as a difference.
  EXPECT_GBK_EQ(Lines(ConvertAuthority(body)), Lines(state.outputRecord));
  // Outside a conversion a builder reads the record as it stands.
  state.workRecord = person;
  // Builders append to the output, and a direct call does not start it anew. Without this line the
  // body's converted record would still stand in front of the new field.
  state.outputRecord.assign(convert::kAuthorityLabel);
  converter.AddPersonalNameHeading();
  // The last conversion read the body, so finding the person's name shows that the builder did not
  // use that heading again.
  EXPECT_NE(std::string::npos, state.outputRecord.find("@a山田,@b太郎"));
}

}  // namespace
