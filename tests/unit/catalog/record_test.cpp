// The record model over the converters' record text: fields, indicators and
// subfields read at GBK character boundaries, written back byte for byte.
#include <gtest/gtest.h>

#include "catalog/record.h"
#include "catalog/record_rows.h"
#include "tests/support/gbk_print.h"
#include "tests/support/record_text_cases.h"

namespace {

using catalog::Field;
using catalog::FromRecordText;
using catalog::Record;
using catalog::ToRecordText;

// The 001 field has no subfield mark, so all behind its tag is data, with no indicators split off.
// In 200 the two characters before the first mark are the indicators "1 ". Writing the record back
// must give the same text, so reading may lose nothing.
TEST(RecordTest, ReadsLabelFieldsIndicatorsAndSubfields) {
  const std::string text = std::string("00000nam0 2200000   45  ") + "\x1E" "00103(NII)BA33829470" "\x1E" "2001 @a吾輩は猫である@f夏目漱石作" "\x1E" "010  @a4003101014";
  Record r = FromRecordText(text);
  EXPECT_EQ("00000nam0 2200000   45  ", r.label);
  ASSERT_EQ(3u, r.fields.size());
  EXPECT_EQ("001", r.fields[0].tag());
  EXPECT_FALSE(r.fields[0].HasIndicators());
  EXPECT_EQ("03(NII)BA33829470", r.fields[0].data());
  EXPECT_EQ("200", r.fields[1].tag());
  ASSERT_TRUE(r.fields[1].HasIndicators());
  EXPECT_EQ("1 ", r.fields[1].indicators());
  ASSERT_EQ(2u, r.fields[1].subfields().size());
  EXPECT_EQ('a', r.fields[1].subfields()[0].code);
  EXPECT_GBK_EQ("吾輩は猫である", r.fields[1].subfields()[0].value);
  EXPECT_EQ('f', r.fields[1].subfields()[1].code);
  EXPECT_GBK_EQ("夏目漱石作", r.fields[1].subfields()[1].value);
  EXPECT_EQ(text, ToRecordText(r));
}

// Each case: a tagged field text, whether it has indicators, and its
// subfields as code:value pairs joined by "|".
struct FieldCase {
  const char* name;
  std::string tagged;
  bool indicators;
  std::string subfields;
};

// Puts the subfields into one string, so that a case can compare codes, values and their order at
// once. A field without subfields gives the empty string.
std::string Describe(const Field& f) {
  std::string out;
  for (const catalog::Subfield& s : f.subfields()) {
    if (!out.empty()) out += "|";
    // A zero code means a mark with no character behind it; it is spelled out because a NUL byte
    // would be hard to see in a failure message.
    out += (s.code ? std::string(1, s.code) : std::string("<none>")) + ":" + s.value;
  }
  return out;
}

// A code is one byte, even when that byte could lead a two-byte character: "@\xB0\xA1text" gives
// code B0 and a value that begins with A1. In "410 0@12001 @aX" the first code is "1" with the
// value "2001 ", and the next mark opens "a". Each field must also give back its tagged text
// unchanged, the bare mark at the end included.
TEST(RecordTest, FieldShapes) {
  const FieldCase cases[] = {
      {"control field", "0051996030812000.5", false, ""},
      // 桜 is 97 40 in GBK: its trail byte is "@" and opens no subfield.
      {"trail byte @ inside a value", "200  @a\x97\x40" "子@b x", true, "a:\x97\x40" "子|b: x"},
      {"code that is a lead byte", "300  @\xB0\xA1text@a1", true, "\xB0:\xA1text|a:1"},
      {"bare mark at the end", "210  @aX@", true, "a:X|<none>:"},
      {"empty values", "215  @a@d", true, "a:|d:"},
      {"tag and two characters only", "200 1", false, ""},
      {"blank second indicator", "2001 @aName", true, "a:Name"},
      {"reading after its subfield", "701  @a夏目@Aナツメ@f1867", true, "a:夏目|A:ナツメ|f:1867"},
      {"embedded field", "410 0@12001 @aX", true, "1:2001 |a:X"},
      {"short tag", "20", false, ""},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Field f = Field::FromTaggedText(c.tagged);
    EXPECT_EQ(c.indicators, f.HasIndicators());
    EXPECT_GBK_EQ(c.subfields, Describe(f));
    EXPECT_EQ(c.tagged, f.TaggedText());
  }
}

// Odd shapes must survive too: an empty text, a label shorter than usual, and a field too short
// for a whole tag.
TEST(RecordTest, RecordTextsRoundTripByteForByte) {
  const std::string cases[] = {
      "",
      "00000nx  a22000005  45  ",
      std::string("short") + "\x1E" "001X",
      std::string("00000nas0 2200000   45  ") + "\x1E" "011  @a0385-4000" "\x1E" "100  @a" + std::string(36, 'x'),
      std::string("label") + "\x1E" "01\x97",   // a lone lead byte at the end
  };
  for (const std::string& text : cases) EXPECT_EQ(text, ToRecordText(FromRecordText(text))) << testing_support::Readable(text);
}

// Here the text is not kept byte for byte: the US at position 1 stays in the label, while those in
// the field come back as "@".
TEST(RecordTest, UsMarksFromPositionFiveAreReadAsAt) {
  // As the workspace loads them: the label's first five bytes stay as they are.
  Record r = FromRecordText(std::string("0\x1F" "000nam0 2200000   45  ") + "\x1E" "200  \x1F" "aX\x1F" "bY");
  EXPECT_EQ("0\x1F" "000nam0 2200000   45  ", r.label);
  ASSERT_EQ(1u, r.fields.size());
  EXPECT_EQ("a:X|b:Y", Describe(r.fields[0]));
  EXPECT_EQ("200  @aX@bY", r.fields[0].TaggedText());
}

TEST(RecordTest, TheSharedRecordTexts) {
  for (const testing_support::RecordTextCase& c : testing_support::RecordTextCases()) {
    SCOPED_TRACE(c.name);
    Record r = FromRecordText(c.text);
    EXPECT_EQ(c.label, r.label);
    std::vector<std::string> tagged;
    for (const Field& f : r.fields) tagged.push_back(f.TaggedText());
    EXPECT_EQ(c.fields, tagged);
    EXPECT_EQ(c.rows, catalog::RowsOfRecord(r, testing_support::kCaseBytesPerRow));
    // Rows turned back into a record must give the same number of fields, since continuation rows
    // join the field above. The 152 bytes of the long 330 take rows of 70, 70 and 12; with the
    // label and 801 that makes five rows, but two fields.
    EXPECT_EQ(c.fields.size(), catalog::RecordFromRows(c.rows).fields.size());
  }
}

// The RS opens a field, but nothing follows the last one, so the count is one and not two.
TEST(RecordTest, ATrailingRsAddsNoField) {
  Record r = FromRecordText(std::string("L") + "\x1E" "001A" "\x1E");
  EXPECT_EQ(1u, r.fields.size());
}

}  // namespace
