// The record rows of a record list: chunks that never cut a two-byte
// character, field and continuation rows, and the readers and the replace
// that give back exactly what was written.
#include <gtest/gtest.h>

#include "rows_dialog.h"
#include "workstation/workspace/record_rows.h"

namespace records_test {
namespace {

using namespace workstation;

// Counts bytes of content, not characters; the tag and the indicators have their own columns and
// don't use it up.
constexpr int kRow = 70;

// The label row and the fields, each appended.
void Fill(ui::Control& list, const std::vector<std::string>& fields, int bytes = kRow) {
  // Starts from an empty list, so the label is row 0 and the first field row 1. Loops can call
  // this again for each case without rows piling up.
  list.DeleteAllRows();
  int label = list.InsertRow(-1, "HAD");
  list.SetCellText(label, 2, "01234nam0 2200277   450 ");
  for (const auto& f : fields) AppendFieldRows(list, f, bytes);
}

// Indicators are split off when byte 5, counted from 0, is "@". In 001BA33829470 that byte is 3,
// so all after the tag is content. The long 330 has 150 bytes of content, cut into 70, 70 and 10.
TEST(AppendFieldRows, FieldRowsIndicatorsAndContinuations) {
  RowsDialog d;
  ui::Control& list = d.bib();
  struct Case {
    const char* name;
    std::string text;
    std::vector<Row> rows;   // after the label row
  } cases[] = {
      {"a control field has no indicators", "001BA33829470", {{"001", "", "BA33829470"}}},
      {"a blank is an indicator like any other", "2001 @a\xCF\xC4\xC4\xBF", {{"200", "1 ", "@a\xCF\xC4\xC4\xBF"}}},
      {"a tag and two blanks has no \"@\" at byte 5: content of two blanks", "000  ", {{"000", "", "  "}}},
      {"a long field continues on rows with empty tag and indicators", "330  @a" + std::string(148, 'n'),
       {{"330", "  ", "@a" + std::string(68, 'n')}, {"", "", std::string(70, 'n')}, {"", "", std::string(10, 'n')}}},
  };
  for (const auto& c : cases) {
    Fill(list, {c.text});
    std::vector<Row> rows = RowsIn(list);
    // The label row is dropped, since the cases list just the field's own rows.
    rows.erase(rows.begin());
    EXPECT_EQ(c.rows, rows) << c.name;
  }
}

// Numbers start at 0 and count fields, not rows: long700 has 206 bytes of content on three rows,
// yet 801 is still number 3. Reading by tag counts within that tag and returns the text without
// its three tag bytes, hence substr(3).
TEST(GetFieldText, ReadsTheNthFieldWithItsContinuations) {
  RowsDialog d;
  ui::Control& list = d.bib();
  Fill(list, {});
  EXPECT_FALSE(GetFieldText(list, 0)) << "only the label row";
  EXPECT_FALSE(GetFieldTextByTag(list, "HAD", 0)) << "the label row is never a field";
  const std::string long700 = "700 0@a" + std::string(200, 'w') + "@4\xD6\xF8";
  Fill(list, {"001BA1", "700 0@a\xC0\xEE", long700, "801 0@aCN"});
  EXPECT_EQ("001BA1", GetFieldText(list, 0).value());
  EXPECT_EQ(long700, GetFieldText(list, 2).value());
  EXPECT_EQ("801 0@aCN", GetFieldText(list, 3).value());
  EXPECT_FALSE(GetFieldText(list, 4));
  EXPECT_EQ(long700.substr(3), GetFieldTextByTag(list, "700", 1).value());
  EXPECT_EQ(" 0@a\xC0\xEE", GetFieldTextByTag(list, "700", 0).value());
  EXPECT_FALSE(GetFieldTextByTag(list, "700", 2));
  EXPECT_FALSE(GetFieldTextByTag(list, "HAD", 0));
}

// The contents are 150 and 220 bytes, so at 70 a row they take three and four rows. In the second
// case the label, 001, four rows and 801 make 7.
TEST(ReplaceFieldRows, FewerAndMoreRows) {
  RowsDialog d;
  ui::Control& list = d.bib();
  const std::string three = "330  @a" + std::string(148, 'o');   // 3 rows
  const std::string four = "330  @a" + std::string(218, 'n');    // 4 rows
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::string text;
    int field;
    int rowsAfter;   // the whole list, label included
  } cases[] = {
      {"3 rows to 1 drops the continuations", {"001X", three, "801 0@aCN"}, "330  @ashort", 1, 4},
      {"3 rows to 4 inserts one before the next field", {"001X", three, "801 0@aCN"}, four, 1, 7},
      {"the last field's rows are appended", {"001X", three}, four, 1, 6},
      {"an empty content keeps the field row alone", {"001X", three, "801 0@aCN"}, "330", 1, 4},
  };
  for (const auto& c : cases) {
    Fill(list, c.before);
    // A field number becomes a row number here. Field 1 starts at row 2, after the label and the
    // single row of 001.
    int row = RowOfField(list, c.field);
    ReplaceFieldRows(list, c.text, kRow, row);
    EXPECT_EQ(c.rowsAfter, list.RowCount()) << c.name;
    EXPECT_EQ(c.text, GetFieldText(list, c.field).value()) << c.name;
    // The fields before and after must read as they did; a row too many or too few removed would
    // damage a neighbour.
    for (int n = 0; n < c.field; ++n) EXPECT_EQ(c.before[n], GetFieldText(list, n).value()) << c.name;
    for (size_t n = c.field + 1; n < c.before.size(); ++n)
      EXPECT_EQ(c.before[n], GetFieldText(list, static_cast<int>(n)).value()) << c.name;
  }
}

// Whatever is written must read back byte for byte, including texts with no indicators, no content
// or half a character at the end.
TEST(ReplaceFieldRows, RoundTripsWhatItWrites) {
  RowsDialog d;
  ui::Control& list = d.bib();
  const std::vector<std::string> texts = {
      "200 1@a" + std::string(300, 'z'),
      "005" "20260101120000.0",     // no indicators: column 1 empties
      "200",                        // tag alone: both columns empty
      "000  ",                      // taken as content
      "700 0@a" + std::string(69, 'a') + "\x81@" + "@b",   // "@" as a trail byte at a chunk end
      "3001 @a\xB0",                // a lone lead byte at the end
  };
  for (const auto& text : texts) {
    // The field to be replaced has indicators and 152 bytes on three rows, so any cell or
    // continuation row left over would show in the text read back.
    Fill(list, {"001X", "200 1@a" + std::string(150, 'y'), "801 0@aCN"});
    ReplaceFieldRows(list, text, kRow, RowOfField(list, 1));
    EXPECT_EQ(text, GetFieldText(list, 1).value());
    EXPECT_EQ("801 0@aCN", GetFieldText(list, 2).value());
    // Appended, the same text reads back the same.
    Fill(list, {text});
    EXPECT_EQ(text, GetFieldText(list, 0).value());
  }
}

// FirstRowOfTag returns a row number that counts the label, so the first 690 is row 2 though it is
// field 1. Setting the content leaves the indicators and the second 690 alone. A missing tag gives
// false or -1 and adds nothing.
TEST(SingleCells, FirstRowOfATag) {
  RowsDialog d;
  ui::Control& list = d.bib();
  Fill(list, {"035  @a(NII)BA1", "690  @aA@v5", "690  @aB@v5"});
  EXPECT_EQ(2, FirstRowOfTag(list, "690"));
  EXPECT_TRUE(SetFirstContentOfTag(list, "690", "@aTP3@v5"));
  EXPECT_EQ("690  @aTP3@v5", GetFieldText(list, 1).value());
  EXPECT_EQ("690  @aB@v5", GetFieldText(list, 2).value());
  EXPECT_FALSE(SetFirstContentOfTag(list, "905", "x"));
  EXPECT_EQ(-1, FirstRowOfTag(list, "905"));
}

}  // namespace
}  // namespace records_test
