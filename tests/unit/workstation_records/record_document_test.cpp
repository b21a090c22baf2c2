// A record list's document: field and continuation rows drawn into the list,
// and changes that redraw a field's rows so that the list reads back
// exactly what was written.
#include <gtest/gtest.h>

#include <optional>

#include "rows_dialog.h"
#include "workstation/workspace/record_document.h"

namespace records_test {
namespace {

using namespace workstation;

constexpr int kRow = 70;
const std::string kLabel = "01234nam0 2200277   450 ";

class DocumentTest : public ::testing::Test {
 protected:
  // The label row and the fields, each appended.
  void Fill(const std::vector<std::string>& fields) {
    doc_.Load(kLabel);
    for (const auto& f : fields) doc_.Append(catalog::Field::FromTaggedText(f));
  }
  // Field n as the list's rows read it, after checking the list shows the
  // document's rows.
  std::optional<std::string> Shown(int n) {
    std::vector<catalog::RecordRow> rows;
    for (const Row& r : RowsIn(d_.bib())) rows.push_back({r.tag, r.indicators, r.content});
    EXPECT_EQ(doc_.rows(), rows);
    catalog::Record shown = catalog::RecordFromRows(rows);
    if (n < 0 || n >= static_cast<int>(shown.fields.size())) return std::nullopt;
    EXPECT_EQ(doc_.field(n).TaggedText(), shown.fields[n].TaggedText());
    return shown.fields[n].TaggedText();
  }
  RowsDialog d_;
  int bytesPerRow_ = kRow;
  RecordDocument doc_{d_.bib(), bytesPerRow_};
};

TEST_F(DocumentTest, FieldRowsIndicatorsAndContinuations) {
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
    Fill({c.text});
    std::vector<Row> rows = RowsIn(d_.bib());
    rows.erase(rows.begin());
    EXPECT_EQ(c.rows, rows) << c.name;
  }
}

TEST_F(DocumentTest, ReadsTheNthFieldWithItsContinuations) {
  Fill({});
  EXPECT_FALSE(Shown(0)) << "only the label row";
  EXPECT_EQ(-1, doc_.FirstFieldOfTag("HAD")) << "the label row is never a field";
  const std::string long700 = "700 0@a" + std::string(200, 'w') + "@4\xD6\xF8";
  Fill({"001BA1", "700 0@a\xC0\xEE", long700, "801 0@aCN"});
  EXPECT_EQ("001BA1", Shown(0).value());
  EXPECT_EQ(long700, Shown(2).value());
  EXPECT_EQ("801 0@aCN", Shown(3).value());
  EXPECT_FALSE(Shown(4));
  EXPECT_EQ(1, doc_.FirstFieldOfTag("700"));
  EXPECT_EQ(long700.substr(5), doc_.ContentOf(2));
  EXPECT_EQ(-1, doc_.FirstFieldOfTag("HAD"));
  // Every row of a field names it; the label row names none.
  EXPECT_EQ(-1, doc_.FieldOfRow(0));
  EXPECT_EQ(2, doc_.FieldOfRow(3));
  EXPECT_EQ(2, doc_.FieldOfRow(5));
  EXPECT_EQ(3, doc_.FieldOfRow(6));
  EXPECT_EQ(-1, doc_.FieldOfRow(7));
  EXPECT_EQ(6, doc_.RowOfField(3));
  EXPECT_EQ(3, doc_.RowCountOf(2));
}

TEST_F(DocumentTest, ReplacingGivesFewerAndMoreRows) {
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
    Fill(c.before);
    doc_.Replace(c.field, catalog::Field::FromTaggedText(c.text));
    EXPECT_EQ(c.rowsAfter, d_.bib().RowCount()) << c.name;
    EXPECT_EQ(c.text, Shown(c.field).value()) << c.name;
    for (int n = 0; n < c.field; ++n) EXPECT_EQ(c.before[n], Shown(n).value()) << c.name;
    for (size_t n = c.field + 1; n < c.before.size(); ++n)
      EXPECT_EQ(c.before[n], Shown(static_cast<int>(n)).value()) << c.name;
  }
}

TEST_F(DocumentTest, ReplacingRoundTripsWhatItWrites) {
  const std::vector<std::string> texts = {
      "200 1@a" + std::string(300, 'z'),
      "005" "20260101120000.0",     // no indicators: column 1 empties
      "200",                        // tag alone: both columns empty
      "000  ",                      // taken as content
      "700 0@a" + std::string(69, 'a') + "\x81@" + "@b",   // "@" as a trail byte at a chunk end
      "3001 @a\xB0",                // a lone lead byte at the end
  };
  for (const auto& text : texts) {
    Fill({"001X", "200 1@a" + std::string(150, 'y'), "801 0@aCN"});
    doc_.Replace(1, catalog::Field::FromTaggedText(text));
    EXPECT_EQ(text, Shown(1).value());
    EXPECT_EQ("801 0@aCN", Shown(2).value());
    // Appended, the same text reads back the same.
    Fill({text});
    EXPECT_EQ(text, Shown(0).value());
  }
}

TEST_F(DocumentTest, TheContentOfTheFirstFieldOfATag) {
  Fill({"035  @a(NII)BA1", "690  @aA@v5", "690  @aB@v5"});
  EXPECT_EQ(1, doc_.FirstFieldOfTag("690"));
  doc_.SetContent(1, "@aTP3@v5");
  EXPECT_EQ("690  @aTP3@v5", Shown(1).value());
  EXPECT_EQ("690  @aB@v5", Shown(2).value());
  EXPECT_EQ(-1, doc_.FirstFieldOfTag("905"));
}

TEST_F(DocumentTest, ANewFieldShowsItsIndicatorsAndNoContent) {
  Fill({"001X", "801 0@aCN"});
  doc_.Insert(1, catalog::Field::WithIndicators("000", "  "));
  EXPECT_EQ((Row{"000", "  ", ""}), RowsIn(d_.bib())[2]);
  EXPECT_EQ("000  ", Shown(1).value());
  EXPECT_EQ("801 0@aCN", Shown(2).value());
}

TEST_F(DocumentTest, NothingChangesBeforeARecordIsLoaded) {
  doc_.Append(catalog::Field::FromTaggedText("001X"));
  doc_.SetLabel(kLabel);
  EXPECT_EQ(0, d_.bib().RowCount());
  EXPECT_EQ(0, doc_.FieldCount());
  Fill({"001X"});
  doc_.Clear();
  EXPECT_EQ(0, d_.bib().RowCount());
  EXPECT_TRUE(doc_.rows().empty());
}

}  // namespace
}  // namespace records_test
