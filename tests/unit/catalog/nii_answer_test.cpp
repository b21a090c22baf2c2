// The NII client's answer read line by line, and the converter's record list
// built from it; answers of any shape give plain results.
#include <gtest/gtest.h>

#include "catalog/conversion_list.h"
#include "catalog/nii_answer.h"
#include "tests/support/gbk_print.h"

namespace {

using catalog::DetailKind;
using catalog::NiiAnswer;
using catalog::ReadNiiAnswer;

const std::string RS = "\x1E";

// The book's AID equals the ID in kAuthor, so the two records belong together. Both end in RS, and
// the tests expect that last RS to be kept in the record read.
const std::string kBook = "_DBNAME_=BOOK" + RS + "ID=BA40226613" + RS + "AID=DA00502317" + RS;
const std::string kAuthor = "_DBNAME_=NAME" + RS + "ID=DA00502317" + RS;

// CR LF and bare LF line ends are mixed on purpose, and the sections must be told apart by their
// labels. The two author lines are identical: both must come back, so duplicates are not merged.
TEST(NiiAnswerTest, SearchAnswerWithAllSections) {
  const std::string answer = "--JZJL: 2\r\n--FHJL: 2\r\n--JYSM: BOOK" + RS + "BA40226613" + RS + "日本語の歴史 / 山口明穂著" + RS +
                             "東京大学出版会, 1997.6\n--JYSM: BOOK" + RS + "BA00000001" + RS + "T2\n--XXTS: " + kBook +
                             "\n--GFSM: " + kAuthor + "\n--GFSM: " + kAuthor + "\n";
  NiiAnswer a = ReadNiiAnswer(answer);
  EXPECT_TRUE(a.hits.present);
  // 99 is in no count line here, so a number that wasn't read fails the comparison instead of
  // throwing.
  EXPECT_EQ(2u, a.hits.value.value_or(99));
  EXPECT_EQ(2u, a.returned.value.value_or(99));
  ASSERT_EQ(2u, a.briefs.size());
  EXPECT_EQ("BOOK", a.briefs[0].database);
  EXPECT_EQ("BA40226613", a.briefs[0].id);
  EXPECT_GBK_EQ("日本語の歴史 / 山口明穂著", a.briefs[0].titleAndResponsibility);
  // No RS follows the publication: the end of the line closes the last part of a brief.
  EXPECT_GBK_EQ("東京大学出版会, 1997.6", a.briefs[0].publication);
  // A brief short of fields: the missing ones are empty.
  EXPECT_EQ("T2", a.briefs[1].titleAndResponsibility);
  EXPECT_EQ("", a.briefs[1].publication);
  EXPECT_EQ(DetailKind::Book, a.detailKind);
  EXPECT_EQ(kBook, a.detailRecord);
  EXPECT_EQ((std::vector<std::string>{kAuthor, kAuthor}), a.authorRecords);
}

// Presence, number and text are checked apart, because a count that can't be read as a number must
// still keep its text. 4294967295 is the largest value of 32 bits and is read; 4294967296 gives no
// value but stays present with its digits. A sign, a letter or a second blank also leaves the
// value unset, so nothing is wrapped or read in part.
TEST(NiiAnswerTest, CountLines) {
  struct Case {
    const char* answer;
    bool present;
    std::optional<uint32_t> value;
    const char* text;
  };
  const Case cases[] = {
      {"--JZJL: 0\r\n", true, 0u, "0"},
      {"--JZJL: 1200\n", true, 1200u, "1200"},
      {"--JZJL: 4294967295\n", true, 4294967295u, "4294967295"},
      {"--JZJL: 4294967296\n", true, std::nullopt, "4294967296"},
      {"--JZJL: 99999999999999999999999\n", true, std::nullopt, "99999999999999999999999"},
      {"--JZJL: -1\n", true, std::nullopt, "-1"},
      {"--JZJL: 12a\n", true, std::nullopt, "12a"},
      {"--JZJL:  3\n", true, std::nullopt, " 3"},
      {"--JZJL: \n", true, std::nullopt, ""},
      {"--JZJL:", false, std::nullopt, ""},   // shorter than its label
      {"--FHJL: 3\n", false, std::nullopt, ""},
      {"", false, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    NiiAnswer a = ReadNiiAnswer(c.answer);
    EXPECT_EQ(c.present, a.hits.present);
    EXPECT_EQ(c.value, a.hits.value);
    EXPECT_EQ(c.text, a.hits.text);
  }
}

// One detail record is chosen from the whole answer, whatever the order of its lines. A book line
// that has text wins even behind a serial line, and the first of two book lines counts. In
// "--XXTS: \n--XXQK: S1" the book line is empty, so the kind is Serial and the record "S1".
// Without its blank the label does not match at all.
TEST(NiiAnswerTest, DetailSections) {
  struct Case {
    const char* name;
    std::string answer;
    DetailKind kind;
    std::string record;
    const char* converter;
  };
  const Case cases[] = {
      {"serial only", "--XXQK: S1" + RS + "\n", DetailKind::Serial, "S1" + RS, "TavrinTransSeries"},
      {"book wins over serial", "--XXQK: S1\n--XXTS: B1\n", DetailKind::Book, "B1", "TavrinTransBooks"},
      {"empty book line falls to the serial", "--XXTS: \n--XXQK: S1\n", DetailKind::Serial, "S1", "TavrinTransSeries"},
      {"first of two book lines", "--XXTS: B1\n--XXTS: B2\n", DetailKind::Book, "B1", "TavrinTransBooks"},
      {"no detail at all", "--JZJL: 0\r\n--FHJL: 0\r\n", DetailKind::None, "", "TavrinTransSeries"},
      {"label without its blank", "--XXTS:B1\n", DetailKind::None, "", "TavrinTransSeries"},
      {"CR LF line ends", "--XXTS: B1\r\n", DetailKind::Book, "B1", "TavrinTransBooks"},
      {"last line without LF", "--XXTS: B1", DetailKind::Book, "B1", "TavrinTransBooks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NiiAnswer a = ReadNiiAnswer(c.answer);
    EXPECT_EQ(c.kind, a.detailKind);
    EXPECT_EQ(c.record, a.detailRecord);
    // The converter follows from the kind, with Serial and None sharing one: an answer without a
    // detail record still names TavrinTransSeries.
    EXPECT_EQ(c.converter, catalog::BuildConversionList(a).bibliographic.converter);
  }
}

// The second line of each label is empty, so C and Z behind it must not appear, although their
// lines are well formed. Lines with no known label, and blank ones, are passed over.
TEST(NiiAnswerTest, AnEmptyBriefOrAuthorLineEndsItsList) {
  NiiAnswer a = ReadNiiAnswer("--JYSM: A\n--JYSM: \n--JYSM: C\n--GFSM: X\n--GFSM: \n--GFSM: Z\nnoise\n\n");
  ASSERT_EQ(1u, a.briefs.size());
  EXPECT_EQ("A", a.briefs[0].database);
  EXPECT_EQ((std::vector<std::string>{"X"}), a.authorRecords);
}

// The index runs from 0 over the lines of one label: B stands on the third line but is number 1 of
// its label, as the author line between is not counted. Its CR is not part of the text. An index
// past the last match or below zero gives no value.
TEST(NiiAnswerTest, FindResponseLineCountsOnlyItsLabel) {
  const std::string answer = "--JYSM: A\n--GFSM: X\n--JYSM: B\r\n";
  EXPECT_EQ("B", catalog::FindResponseLine(answer, contracts::kBriefLabel, 1).value_or("none"));
  EXPECT_EQ(std::nullopt, catalog::FindResponseLine(answer, contracts::kBriefLabel, 2));
  EXPECT_EQ(std::nullopt, catalog::FindResponseLine(answer, contracts::kBriefLabel, -1));
  EXPECT_EQ("X", catalog::FindResponseLine(answer, contracts::kAuthorLabel, 0).value_or("none"));
}

// Only a line whose first 8 bytes are the label matches: a shorter label
// (or a longer one) matches none, also a line that is just that label.
TEST(NiiAnswerTest, FindResponseLineWithALabelNotOfEightBytes) {
  const std::string answer = "--J\n--JYSM: A\n--JYSM: AB\n";
  // The first label equals a whole line of three bytes, and the empty one is a prefix of every
  // line. Reading from position 8 of so short a line with substr would throw, hence the check for
  // exceptions.
  for (const std::string label : {"--J", "", "--JYSM: A", "--JYSM:"}) {
    EXPECT_NO_THROW(EXPECT_EQ(std::nullopt, catalog::FindResponseLine(answer, label, 0)) << label);
  }
}

// Eight MiB in one line, with an author line behind it to show that reading goes on at the right
// place. Comparing sizes keeps a failure from printing the record.
TEST(NiiAnswerTest, HugeRecordLineIsReadWhole) {
  const std::string record = std::string(8 * 1024 * 1024, 'x') + RS;
  NiiAnswer a = ReadNiiAnswer("--XXTS: " + record + "\n--GFSM: " + kAuthor + "\n");
  EXPECT_EQ(record.size(), a.detailRecord.size());
  EXPECT_EQ(1u, a.authorRecords.size());
}

TEST(ConversionListTest, RecordWithItsAuthorsBehindFsAndEachAuthorAlone) {
  NiiAnswer a = ReadNiiAnswer("--XXTS: " + kBook + "\n--GFSM: A1\n--GFSM: A2\n");
  catalog::ConversionList list = catalog::BuildConversionList(a);
  EXPECT_EQ("TavrinTransBooks", list.bibliographic.converter);
  // The literals are split because a hex escape takes in every hex digit that follows: "\x1CA1"
  // would be read as one number, not as FS and "A1".
  EXPECT_EQ(kBook + "\x1C" "A1" "\x1C" "A2", list.bibliographic.recordText);
  ASSERT_EQ(2u, list.authorities.size());
  EXPECT_EQ("TavrinTransAuthor", list.authorities[0].converter);
  EXPECT_EQ("A1", list.authorities[0].recordText);
  EXPECT_EQ("A2", list.authorities[1].recordText);
}

// An FS inside a value would cut its record in the list: it goes as GS, for
// the converter to blank and report. The author converter takes its record
// alone and blanks the FS itself.
TEST(ConversionListTest, AnFsInAValueNeverCutsItsRecordInTheList) {
  NiiAnswer a = ReadNiiAnswer("--XXTS: " + kBook + "TRD=a\x1C" "b\x1E\n--GFSM: A\x1C" "1\n--GFSM: A2\n");
  catalog::ConversionList list = catalog::BuildConversionList(a);
  // Just the two FS between the chunks are left: the one in TRD and the one in the first author
  // have both become GS, so the text still splits into three chunks.
  EXPECT_EQ(kBook + "TRD=a\x1D" "b\x1E" "\x1C" "A\x1D" "1" "\x1C" "A2", list.bibliographic.recordText);
  ASSERT_EQ(2u, list.authorities.size());
  EXPECT_EQ("A\x1C" "1", list.authorities[0].recordText);
}

// The author is still converted alone, so one entry remains in authorities while the bibliographic
// text stays empty.
TEST(ConversionListTest, NoRecordMeansNoAuthorsBehindIt) {
  // The converter takes the first non-empty chunk for the record, so an
  // author must not stand there in its place.
  catalog::ConversionList list = catalog::BuildConversionList(ReadNiiAnswer("--GFSM: A1\n"));
  EXPECT_EQ("", list.bibliographic.recordText);
  EXPECT_EQ(1u, list.authorities.size());
}

}  // namespace
