// The monograph converter: the empty record, one case per monograph
// builder, the bracketed statements and the name form.
#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>

#include "convert/books/book_converter.h"
#include "convert/engine/conversion_clock.h"
#include "tests/support/gbk_print.h"

namespace {

using convert::CBookConverter;

// A book record: "_DBNAME_=BOOK" first (never found as an item), then the
// items, each followed by RS.
std::string Record(std::initializer_list<std::string_view> items) {
  // The RS that ends one item also opens the next: Record({"ID=X"}) is _DBNAME_=BOOK RS ID=X RS.
  // Record({}) still holds the name and its RS, so it stands for a record without items and not
  // for an empty text.
  std::string out = "_DBNAME_=BOOK\x1E";
  for (std::string_view item : items) out.append(item).push_back(0x1E);
  return out;
}

// Works on its own copy, byte by byte. That can't split a character, because a GBK trail byte is
// 0x40 or higher and RS is 0x1E.
std::string Lines(std::string text) {
  for (char& c : text) {
    if (c == 0x1E) c = '\n';
  }
  return text;
}

// tm counts years from 1900 and months from 0, so 124, 0 and 31 mean 31 January 2024. The expected
// texts show it as 20240131 in 100 and 801, and with the time as 20240131102030 in 005.
std::tm Moment() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 31;
  t.tm_hour = 10;
  t.tm_min = 20;
  t.tm_sec = 30;
  return t;
}

// Runs one builder at a time on a prepared state, so that a case names only the fields of that
// builder. The state stays a member because the tests read conversionWarnings from it after Build
// has returned.
class BookConverterTest : public ::testing::Test {
 protected:
  // The fields one builder adds to the monograph leader, one a line.
  std::string Build(const std::string& record, void (CBookConverter::*builder)(),
                    const std::string& before = "") {
    // One test calls Build for many cases on the same fixture, so the output and warnings of the
    // last case must go first. The reset comes before the two tables are built, since it would
    // wipe them as well.
    state_ = {};
    state_.workRecord = record;
    convert::BuildPunctuationGroups(state_);
    convert::BuildCountryCodeTable(state_);
    CBookConverter converter(state_, "");
    converter.SetLeader();
    // Fields given in before stand behind the leader as if earlier builders had made them. The
    // start is measured after them, so the builder can read them but they don't show in the
    // result.
    state_.outputRecord += before;
    const size_t start = state_.outputRecord.size();
    (converter.*builder)();
    std::string added = Lines(state_.outputRecord.substr(start));
    // Each field opens with RS, now a line break, and the first one is cut off: two 010 fields
    // come back as two lines with no blank line ahead. A builder that added nothing needs the
    // check, because substr(1) throws on an empty string.
    return added.empty() ? added : added.substr(1);
  }
  // Held for the life of the fixture, so every builder called in a test sees the same moment. The
  // tests further down that don't use the fixture compare no dates.
  convert::ScopedConversionClock clock_{Moment()};
  convert::ConversionState state_;
};

TEST_F(BookConverterTest, EmptyRecord) {
  // Uses a state of its own with no table built beforehand, unlike Build, and runs the whole
  // conversion. 200 and 210 stand with no subfields at all.
  convert::ConversionState state;
  CBookConverter converter(state, "");
  converter.ConvertRecord();
  EXPECT_GBK_EQ("00000nam0 2200000   45  \n"
                "00520240131102030.5\n"
                "100  @a20240131d        km y0jpny50      da\n"
                "1010 @ajpn\n"
                "105  @a        000yy\n"
                "106  @ar\n"
                "200\n"
                "210\n"
                "801 0@aJP@bNII@c20240131",
                Lines(state.outputRecord));
  // Missing items alone are no cause for a warning.
  EXPECT_EQ("", state.conversionWarnings);
}

struct BuilderCase {
  const char* what;
  std::string record;
  void (CBookConverter::*builder)();
  std::string expected;
  // A case that leaves this out demands that the builder warns of nothing.
  std::string warnings = "";
};

TEST_F(BookConverterTest, MonographBuilders) {
  // Each warning is closed by ESC in the state, so the expected texts need it too.
  const std::string isbnWarning = std::string(convert::kIsbnWarning) + "\x1B";
  const std::string orWarning = std::string(convert::kOriginalTitleWarning) + "\x1B";
  // In 010 the leading ￥ becomes a trailing 円, while $20 stays as it is. In 327 the mark before
  // the next part depends on how the last one ended: T1 / A1 ends with an author and is followed
  // by ".", T2 has none and is followed by " ;". Of the volumes 上 is noted, but the single-byte 2
  // is not. The last part gets no mark. For variant titles the 300 notes of all groups come first,
  // then the 512 and 516 fields.
  const BuilderCase cases[] = {
      {"001", Record({"ID=BA33829470"}), &CBookConverter::AddRecordIdentifier,
       "00103(NII)BA33829470"},
      {"001 without ID", Record({}), &CBookConverter::AddRecordIdentifier, ""},
      {"010 with yen price",
       Record({"<VOLG>", "VOL=上", "ISBN=4003101014", "PRICE=￥1200", "</VOLG>"}),
       &CBookConverter::AddIsbnFields, "010  @a4003101014@b上@d1200円"},
      {"010 price kept, cancelled ISBN warned",
       Record({"<VOLG>", "XISBN=400310101X", "PRICE=1200円", "</VOLG>", "<VOLG>",
               "ISBN=4003101022", "PRICE=$20", "</VOLG>"}),
       &CBookConverter::AddIsbnFields, "010  @z400310101X@d1200円\n010  @a4003101022@d$20",
       isbnWarning},
      {"010 volume alone", Record({"<VOLG>", "VOL=1", "</VOLG>"}), &CBookConverter::AddIsbnFields,
       ""},
      {"099", Record({"CALN=913.6/N"}), &CBookConverter::AddCallNumber, "099  @a913.6/N"},
      {"100 from the record",
       Record({"CRTDT=19960308", "REPRO=c", "YEAR1=1990", "YEAR2=1991", "TILL=ab"}),
       &CBookConverter::AddGeneralProcessingData, "100  @a19960308c19901991km y0jpny50      ab"},
      {"100 defaults but the date", Record({"CRTDT=19960308"}),
       &CBookConverter::AddGeneralProcessingData, "100  @a19960308d        km y0jpny50      da"},
      {"100 with items longer than their places",
       Record({"CRTDT=" + std::string(100, '1'), "TILL=" + std::string(100, 't')}),
       &CBookConverter::AddGeneralProcessingData,
       "100  @a" + std::string(100, '1') + "d        km y0jpny50      " + std::string(100, 't')},
      {"105 with PHYS and no TYPE", Record({"<PHYS>", "PHYSP=561p", "</PHYS>"}),
       &CBookConverter::AddTextualCodedData, "105  @ay   z   000yy"},
      {"105 TYPE m", Record({"TYPE=m"}), &CBookConverter::AddTextualCodedData,
       "105  @a         00yy"},
      {"327 works and a double-byte volume",
       Record({"<CW>", "CWT=T1", "CWA=A1", "</CW>", "<CW>", "CWT=T2", "</CW>", "<VOLG>", "VOL=上",
               "</VOLG>", "<VOLG>", "VOL=2", "</VOLG>"}),
       &CBookConverter::AddContentsNote, "3271 @aT1 / A1.@aT2 ;@a上"},
      {"327 ends with an author", Record({"<CW>", "CWT=T1", "CWA=A1", "</CW>"}),
       &CBookConverter::AddContentsNote, "3271 @aT1 / A1"},
      // The first work has no title: the note keeps its indicators.
      {"327 first work without title",
       Record({"<CW>", "CWA=A0", "</CW>", "<CW>", "CWT=T1", "</CW>"}),
       &CBookConverter::AddContentsNote, "3271  / A0.@aT1"},
      {"327 nothing to note", Record({"<CW>", "</CW>", "<VOLG>", "VOL=1", "</VOLG>"}),
       &CBookConverter::AddContentsNote, ""},
      {"500 of kind OR without ORGL",
       Record({"<VT>", "VTK=OR", "VTD=Original", "</VT>", "<VT>", "VTK=CV", "VTD=X", "</VT>"}),
       &CBookConverter::AddOriginalTitle, "50010@aOriginal@mJapanese", orWarning},
      {"512 cover title with its note",
       Record({"<VT>", "VTK=CV", "VTD=表紙名", "VTR=ヒョウシメイ", "</VT>", "<VT>", "VTK=ST",
               "VTD=背名", "</VT>"}),
       &CBookConverter::AddVariantTitles,
       "300  @a表紙タイトル: 表紙名\n300  @a背表紙タイトル: 背名\n"
       "5121 @a表紙名@Aヒョウシメイ\n5161 @a背名"},
  };
  for (const BuilderCase& c : cases) {
    EXPECT_GBK_EQ(c.expected, Build(c.record, c.builder)) << c.what;
    // Reads what this case's Build left behind, so it has to follow the call above.
    EXPECT_GBK_EQ(c.warnings, state_.conversionWarnings) << c.what;
  }
}

// NII sends empty items ("XISBN=", "REPRO=", "CWA="): they count as absent,
// so they make no empty subfield, no warning and no short coded data.
TEST_F(BookConverterTest, EmptyItemsCountAsAbsent) {
  // In 100 the empty REPRO gives the default d and the empty YEAR2 four blanks, so that km and all
  // behind it keep their places. In 500 the empty VTD only loses its @a: the OR group itself still
  // makes the field and its warning.
  const BuilderCase cases[] = {
      {"010", Record({"<VOLG>", "VOL=", "ISBN=4003101014", "PRICE=560円", "XISBN=", "</VOLG>"}),
       &CBookConverter::AddIsbnFields, "010  @a4003101014@d560円"},
      {"010 of empty items only", Record({"<VOLG>", "VOL=", "ISBN=", "PRICE=", "XISBN=", "</VOLG>"}),
       &CBookConverter::AddIsbnFields, ""},
      {"001", Record({"ID="}), &CBookConverter::AddRecordIdentifier, ""},
      {"099", Record({"CALN="}), &CBookConverter::AddCallNumber, ""},
      {"100", Record({"CRTDT=19960308", "REPRO=", "YEAR1=1990", "YEAR2=", "TILL="}),
       &CBookConverter::AddGeneralProcessingData, "100  @a19960308d1990    km y0jpny50      da"},
      {"327", Record({"<CW>", "CWT=羅生門", "CWA=", "</CW>", "<CW>", "CWT=鼻", "CWA=", "</CW>"}),
       &CBookConverter::AddContentsNote, "3271 @a羅生門 ;@a鼻"},
      {"500", Record({"<VT>", "VTK=OR", "VTD=", "</VT>"}), &CBookConverter::AddOriginalTitle,
       "50010@mJapanese", std::string(convert::kOriginalTitleWarning) + "\x1B"},
  };
  for (const BuilderCase& c : cases) {
    EXPECT_GBK_EQ(c.expected, Build(c.record, c.builder)) << c.what;
    EXPECT_GBK_EQ(c.warnings, state_.conversionWarnings) << c.what;
  }
}

// The link is made from the 225 already in the output, so the work record is empty and the series
// comes in through before. For @aS@dP@vV the parallel part @dP is left out and @aS@vV goes into
// the embedded 200. Without a 225 no 410 is made.
TEST_F(BookConverterTest, SeriesLinkFromTheBuilt225) {
  struct Case {
    // The RS in the series texts is a literal of its own, because a hex escape would take the
    // digits of the tag that follows as its own.
    std::string series, expected;
  } cases[] = {
      {"\x1E" "2252 @aS@dP@vV", "410 0@12001 @aS@vV"},
      {"\x1E" "2252 @aS@vV@dP", "410 0@12001 @aS@vV"},  // $d at the end goes to the end
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_GBK_EQ(c.expected, Build("", &CBookConverter::AddSeriesLink, c.series)) << c.series;
}

// One pair of brackets around several statements is given to each of them, but only if it encloses
// the whole text, blanks at the ends aside.
TEST(BookTitleStatementTest, BracketedStatements) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"[山田太郎著 ; 佐藤花子訳]", "[山田太郎著] ; [佐藤花子訳]"},
      {" [山田太郎著 ; 佐藤花子訳] ", "[山田太郎著] ; [佐藤花子訳]"},
      {"[山田太郎著; 佐藤花子訳]", "[山田太郎著]; [佐藤花子訳]"},  // no blank before ";"
      {"山田太郎著 ; 佐藤花子訳", "山田太郎著 ; 佐藤花子訳"},      // not bracketed
      {"[山田太郎著] ; 佐藤花子訳", "[山田太郎著] ; 佐藤花子訳"},  // "]" not last
      {"[山田太郎著]", "[山田太郎著]"},
  };
  for (const Case& c : cases) EXPECT_GBK_EQ(c.out, convert::BracketEachStatement(c.in));

  convert::ConversionState state;
  convert::BuildPunctuationGroups(state);
  CBookConverter converter(state, "");
  // The same rule seen through the title parser: the statements part at " ; " into @f and @g.
  // Without a pair for each, @f would keep an open bracket and @g a closing one.
  EXPECT_GBK_EQ("@a書名@f[山田太郎著]@g[佐藤花子訳]",
                converter.ParseTitleStatement("書名 / [山田太郎著 ; 佐藤花子訳]", ""));
}

TEST(BookNameFormTest, CutBeforeTheParenthesis) {
  convert::ConversionState state;
  CBookConverter converter(state, "");
  convert::CSeriesConverter serial(state, "");
  // The serial converter gets the name already cut, with the blank before the parenthesis left on.
  // Equal answers show that the book form is the serial form of what stands before "(".
  EXPECT_GBK_EQ(serial.NormalizeNameForm("山田, 太郎 "),
                converter.NormalizeNameForm("山田, 太郎 (1900-1980)"));
  EXPECT_GBK_EQ("山田太郎", converter.NormalizeNameForm("山田, 太郎 (東京大学)"));
  // The script is decided before the cut: the blanks between parts go.
  EXPECT_GBK_EQ("SmithJohn", converter.NormalizeNameForm("Smith, John (スミス)"));
  // Here the whole text is single-byte, parenthesis included, so the blank between the parts stays
  // and only the comma goes.
  EXPECT_GBK_EQ("Smith John", converter.NormalizeNameForm("Smith, John (1900-)"));
}

}  // namespace
