// ISO 2709 records from record rows: the layout worked out by hand, subfield
// marks at character boundaries, row order, and the sizes the format cannot
// hold.
#include <gtest/gtest.h>

#include "catalog/iso2709.h"
#include "catalog/record_rows.h"
#include "tests/support/gbk_print.h"

namespace {

using catalog::IsoBuild;
using catalog::IsoRefusal;
using catalog::RecordRow;

// The record the rows show, built.
IsoBuild BuildFromRows(const std::vector<RecordRow>& rows) {
  return catalog::BuildIsoRecord(catalog::RecordFromRows(rows));
}

const std::string kLabel = "00000nam0 2200000   45  ";

TEST(Iso2709Test, WorkedExampleByteForByte) {
  // 001 of 10 bytes, 200 with two indicators and 20 bytes of content.
  std::vector<RecordRow> rows = {{"HAD", "", kLabel}, {"001", "", "0123456789"}, {"200", "1 ", "@aABCDEFGHIJKLMNOPQR"}};
  IsoBuild b = BuildFromRows(rows);
  ASSERT_TRUE(b.ok()) << b.Message();
  const std::string expected = std::string("00084nam0 2200049   45  ") + "001001100000" + "200002300011" + "\x1E" +
                               "0123456789" + "\x1E" + "1 \x1F" "aABCDEFGHIJKLMNOPQR" + "\x1E" + "\x1D";
  EXPECT_EQ(expected, b.record) << testing_support::Readable(b.record);
  EXPECT_EQ(84u, b.record.size());
}

TEST(Iso2709Test, ContinuationRowsJoinAndRowOrderIsKept) {
  // A field over three rows, and 690 standing in front of 200 as moved there.
  std::vector<RecordRow> rows = {{"HAD", "", kLabel},
                                 {"690", "  ", "@aI313@v5"},
                                 {"200", "1 ", "@aAB"},
                                 {"", "", "CD"},
                                 {"", "", "EF"}};
  IsoBuild b = BuildFromRows(rows);
  ASSERT_TRUE(b.ok());
  const std::string directory = b.record.substr(24, 25);
  EXPECT_EQ(std::string("690001200000") + "200001100012" + "\x1E", directory);
  EXPECT_EQ(std::string("  \x1F" "aI313\x1F" "v5\x1E" "1 \x1F" "aABCDEF\x1E\x1D"), b.record.substr(49));
}

TEST(Iso2709Test, OnlyMarksAtCharacterBoundariesBecomeUs) {
  // 桜 (97 40) keeps its trail byte; the "@" before "b" is a mark.
  std::vector<RecordRow> rows = {{"HAD", "", kLabel}, {"200", "1 ", "@a\x97\x40@b\xB0\xA1@"}};
  IsoBuild b = BuildFromRows(rows);
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(std::string("1 \x1F" "a\x97\x40\x1F" "b\xB0\xA1\x1F" "\x1E\x1D"), b.record.substr(24 + 13));
}

TEST(Iso2709Test, LabelPositionsAreCopiedAndLengthsFilledIn) {
  const std::string label = "99999cxm a2299999 i 4500";   // stale numbers are replaced
  IsoBuild b = BuildFromRows(std::vector<RecordRow>{{"HAD", "", label}, {"001", "", "X"}});
  ASSERT_TRUE(b.ok());
  EXPECT_EQ("00040cxm a2200037 i 4500", b.record.substr(0, 24));
}

std::vector<RecordRow> WithField(const std::string& tag, size_t contentBytes) {
  // A control field: its content is the whole field before the terminator.
  return {{"HAD", "", kLabel}, {tag, "", std::string(contentBytes, 'x')}};
}

TEST(Iso2709Test, RefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* name;
    std::vector<RecordRow> rows;
    IsoRefusal refusal;
    std::string tag;
  };
  std::vector<RecordRow> many = {{"HAD", "", kLabel}};
  for (int i = 0; i < 12; ++i) many.push_back({"856", "", std::string(9000, 'y')});
  const Case cases[] = {
      {"label of 23 bytes", {{"HAD", "", kLabel.substr(0, 23)}, {"001", "", "X"}}, IsoRefusal::LabelLength, ""},
      {"label of 25 bytes", {{"HAD", "", kLabel + " "}, {"001", "", "X"}}, IsoRefusal::LabelLength, ""},
      {"tag of 2 bytes", {{"HAD", "", kLabel}, {"20", "", "X"}}, IsoRefusal::TagLength, "20"},
      {"tag of 4 bytes", {{"HAD", "", kLabel}, {"2001", "", "X"}}, IsoRefusal::TagLength, "2001"},
      {"field of 10000 bytes with its terminator", WithField("330", 9999), IsoRefusal::FieldTooLong, "330"},
      {"record over 99999 bytes", many, IsoRefusal::RecordTooLong, ""},
      // Bytes that would end the field or the record, or start a subfield.
      {"GS in a title", {{"HAD", "", kLabel}, {"001", "", "X"}, {"200", "1 ", "@a吾輩\x1D" "G@fA"}},
       IsoRefusal::StructureByte, "200"},
      {"RS in a control field", {{"HAD", "", kLabel}, {"001", "", "X\x1EY"}}, IsoRefusal::StructureByte, "001"},
      {"US on a continuation row", {{"HAD", "", kLabel}, {"330", "  ", "@aA"}, {"", "", "B\x1FU"}},
       IsoRefusal::StructureByte, "330"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IsoBuild b = BuildFromRows(c.rows);
    EXPECT_EQ(c.refusal, b.refusal);
    EXPECT_EQ(c.tag, b.tag);
    EXPECT_TRUE(b.record.empty());
    EXPECT_FALSE(b.Message().empty());
    if (!c.tag.empty()) {
      EXPECT_NE(std::string::npos, b.Message().find("[" + c.tag + "]")) << testing_support::Readable(b.Message());
    }
  }
}

TEST(Iso2709Test, LargestSizesThatFitAreBuilt) {
  // A field of 9999 bytes with its terminator.
  IsoBuild field = BuildFromRows(WithField("330", 9998));
  ASSERT_TRUE(field.ok()) << field.Message();
  EXPECT_EQ("330999900000", field.record.substr(24, 12));

  // A record of exactly 99999 bytes: 24 + directory + data.
  std::vector<RecordRow> rows = {{"HAD", "", kLabel}};
  for (int i = 0; i < 10; ++i) rows.push_back({"856", "", std::string(9000, 'y')});
  // 24 + (11 * 12 + 1) + (10 * 9001 + 1 + x + 1) = 99999 gives x = 9830.
  rows.push_back({"857", "", std::string(9830, 'z')});
  IsoBuild record = BuildFromRows(rows);
  ASSERT_TRUE(record.ok()) << record.Message();
  EXPECT_EQ(99999u, record.record.size());
  EXPECT_EQ("99999", record.record.substr(0, 5));
  EXPECT_EQ("00157", record.record.substr(12, 5));
  rows.back().content.push_back('z');
  EXPECT_EQ(IsoRefusal::RecordTooLong, BuildFromRows(rows).refusal);
}

}  // namespace
