// Loading a converted bibliographic record: the rows, the union and
// original values of 035, 100 and 801, the holdings and 920 fields, the 686
// choices and the working 690 field; and one authority record.
#include <gtest/gtest.h>

#include <algorithm>

#include "rows_dialog.h"
#include "tests/support/record_text_cases.h"
#include "workstation/workspace/record_loading.h"

namespace records_test {
namespace {

using namespace workstation;

// Passed in as the day of loading, so the expected dates hold on whatever day the tests run.
constexpr const char* kToday = "20261226";
const std::string kLabel = "01234nam0 2200277   450 ";
const std::string k100 = "@a19960308d1990    ekmy0jpny50      ea";   // "@a" + 36 characters

// A record text: the label, then each field after an RS.
std::string RecordText(const std::vector<std::string>& fields) {
  // The label comes first with no RS before it. A field is three tag bytes, then two indicators
  // and content, or content straight after the tag as in 001.
  std::string text = kLabel;
  for (const auto& f : fields) text += "\x1E" + f;
  return text;
}

// Continuation rows have an empty tag cell and are skipped, so a field that fills several rows
// counts once. The label row counts too, as HAD.
std::vector<std::string> Tags(const ui::Control& list) {
  std::vector<std::string> tags;
  for (int r = 0; r < list.RowCount(); ++r)
    if (!list.CellText(r, 0).empty()) tags.push_back(list.CellText(r, 0));
  return tags;
}

// Each test gets a fresh dialog, state and document. The settings made here are the base, and a
// test changes just the ones it is about.
class LoadBib : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.bytesPerRow = 70;
    state_.settings.holdUnitC = "FA001234";
    state_.settings.clasVerSE = "5";
    state_.settings.holdBKTag = "905";
    state_.settings.holdInitS = "  @aFA001234@d@f@e1";
    state_.settings.loanUnitC = "211030";
    state_.settings.loanSelec = "返回式" + std::string(32, ' ') + "_1";
    state_.login.userFlags = "CPYYYYYYYYYYN";
  }
  void Load(const std::vector<std::string>& fields) { LoadBibRecord(d_, state_, bib_, RecordText(fields), kToday); }
  RowsDialog d_;
  MainState state_;
  // Members are built in the order declared, so d_ and state_ must stay above bib_, which is made
  // from both of them.
  RecordDocument bib_{d_.bib(), state_.bytesPerRow};
  const std::vector<std::string> book_ = {"001BA33829470", "035  @a(NII)BA33829470", "100  " + k100,
                                          "2001 @a\xCE\xE1\xB1\xB2", "686  @a913.6@2NDC8", "686  @aKH464@2NDLC",
                                          "701 0@a\xCF\xC4\xC4\xBF", "801 0@aJP@bNII@c19960308"};
};

// The union values are the contents as they came in. The original values are derived from them:
// 035 turns @a into @z, 100 gets the caller's date, and 801 is built anew from CN, holdUnitC and
// that date.
TEST_F(LoadBib, KeepsTheUnionAndTheOriginalValues) {
  Load(book_);
  EXPECT_EQ("@a(NII)BA33829470", state_.unionFields.f035);
  EXPECT_EQ(k100, state_.unionFields.f100);
  EXPECT_EQ("@aJP@bNII@c19960308", state_.unionFields.f801);
  EXPECT_EQ("@z(NII)BA33829470", state_.originalFields.f035);
  // substr(10) skips "@a" and the eight digits 19960308, so just the date differs and the field
  // keeps its length of 38 bytes.
  EXPECT_EQ("@a" + std::string(kToday) + k100.substr(10), state_.originalFields.f100);
  EXPECT_EQ(k100.size(), state_.originalFields.f100.size());
  EXPECT_EQ("@aCN@bFA001234@c" + std::string(kToday), state_.originalFields.f801);
  // The rows show the union values.
  EXPECT_EQ("035  @a(NII)BA33829470", FieldText(bib_, 1).value());
  // The label is row 0, with HAD in column 0 and its text in column 2. Field numbers don't count
  // it, which is why 035, the second field, is number 1 above.
  EXPECT_EQ(kLabel, d_.bib().CellText(0, 2));
  EXPECT_EQ("HAD", d_.bib().CellText(0, 0));
}

// With two 801 fields the later one is kept as the union value. The date passed here differs from
// kToday, so a value taken from anywhere but the argument would show.
TEST_F(LoadBib, TheLastOf801CountsAndTheOriginalTodayComesFromTheCaller) {
  std::vector<std::string> fields = book_;
  fields.push_back("801 2@aCN@bX@c20200101");
  LoadBibRecord(d_, state_, bib_, RecordText(fields), "20000102");
  EXPECT_EQ("@aCN@bX@c20200101", state_.unionFields.f801);
  EXPECT_EQ("@a20000102" + k100.substr(10), state_.originalFields.f100);
}

TEST_F(LoadBib, HoldingsThen920AtTheEnd) {
  state_.settings.holdUseIS = true;
  state_.login.userFlags = "CCYYYYYYYYYYN";   // the TERLA interface
  Load(book_);
  std::vector<std::string> tags = Tags(d_.bib());
  // size() is unsigned, so with fewer than two tags the index size() - 2 would wrap round. The
  // assertion ends the test before that.
  ASSERT_GE(tags.size(), 2u);
  EXPECT_EQ("905", tags[tags.size() - 2]);
  EXPECT_EQ("920", tags.back());
  // holdInitS goes in whole: its two leading blanks become the indicators and the rest the
  // content.
  EXPECT_EQ("  @aFA001234@d@f@e1", BodyOfTag(bib_, "905", 0).value());
  // @a is loanUnitC, 211030, and @z is 1, the same digit that follows the underscore in loanSelec.
  EXPECT_EQ("  @a211030@z1", BodyOfTag(bib_, "920", 0).value());
  EXPECT_EQ(state_.settings.loanSelec, d_.GetItemText(IDC_LOAN_MODE));
}

// The fixture leaves holdUseIS unset and has P as the second user flag. The test before this one
// changes both together, so neither test tells which of them governs which field.
TEST_F(LoadBib, NoHoldingsAndNo920WithoutTheirSettings) {
  Load(book_);
  EXPECT_FALSE(BodyOfTag(bib_, "905", 0));
  EXPECT_FALSE(BodyOfTag(bib_, "920", 0));
  EXPECT_EQ("", d_.GetItemText(IDC_LOAN_MODE));
}

// The place is sought by tag. In the first case 686 is below 690, so 701 is the first above it; in
// the second the converter's own 690 isn't above 690, so the new one lands after it, before 801.
// In the last case the 905 must already be there when the place is sought, or no 690 would appear.
TEST_F(LoadBib, TheWorkingClassFieldGoesInFrontOfTheFirstFieldAbove690) {
  struct Case {
    const char* name;
    std::vector<std::string> fields;
    bool holdings;
    std::vector<std::string> tags;
  } cases[] = {
      {"in front of the 701", book_, false, {"HAD", "001", "035", "100", "200", "686", "686", "690", "701", "801"}},
      {"a converter's 690 stays in front of the new one",
       {"001X", "2001 @aT", "6900 @aI247.5@v4", "801 0@aJP"}, false, {"HAD", "001", "200", "690", "690", "801"}},
      {"no field above 690: none", {"001X", "2001 @aT"}, false, {"HAD", "001", "200"}},
      {"the holdings field is above 690", {"001X", "2001 @aT"}, true, {"HAD", "001", "200", "690", "905", "920"}},
  };
  // The cases share one document, so each Load must also remove the rows of the case before.
  for (const auto& c : cases) {
    state_.settings.holdUseIS = c.holdings;
    state_.login.userFlags = c.holdings ? "CCYYYYYYYYYYN" : "CPYYYYYYYYYYN";
    Load(c.fields);
    EXPECT_EQ(c.tags, Tags(d_.bib())) << c.name;
    // The count gives the zero-based number of the last 690: two fields make it 1. With no 690 it
    // would be -1, so the check below is skipped.
    int classFields = static_cast<int>(std::count(c.tags.begin(), c.tags.end(), "690"));
    // The one added last is the working one, two blank indicators.
    if (classFields > 0) {
      // The number in @a starts out empty, and @v takes the 5 from clasVerSE.
      EXPECT_EQ("  @a@v5", BodyOfTag(bib_, "690", classFields - 1).value()) << c.name;
    }
  }
}

TEST_F(LoadBib, The686ChoicesAndTheClassControls) {
  // Filled beforehand so that the empty value expected after Load proves the control was cleared.
  d_.SetItemText(IDC_CLASS_NUMBER, "TP3");
  Load(book_);
  EXPECT_EQ((std::vector<std::string>{"@a913.6@2NDC8", "@aKH464@2NDLC"}), d_.Item(IDC_TAG686).items());
  EXPECT_EQ("@a913.6@2NDC8", d_.GetItemText(IDC_TAG686));
  EXPECT_EQ("5", d_.GetItemText(IDC_CLASS_EDITION));
  EXPECT_EQ("", d_.GetItemText(IDC_CLASS_NUMBER));
  // A record without 686 must empty both the choices and the shown text, or the last record's
  // would stay on screen.
  Load({"001X", "801 0@aJP"});
  EXPECT_TRUE(d_.Item(IDC_TAG686).items().empty());
  EXPECT_EQ("", d_.GetItemText(IDC_TAG686));
}

// The second record has no 035 or 100, so anything found there would be left from the first. It
// does have an 801, so it is ClearBibRecord that empties f801, along with all rows, the label's
// included.
TEST_F(LoadBib, KeptValuesOfTheLastRecordAreCleared) {
  Load(book_);
  state_.holdingAccepted = true;
  Load({"001X", "2001 @aT", "801 0@aCN@bY"});
  EXPECT_EQ("", state_.unionFields.f035);
  EXPECT_EQ("", state_.unionFields.f100);
  EXPECT_EQ("", state_.originalFields.f035);
  EXPECT_FALSE(state_.holdingAccepted);
  ClearBibRecord(bib_, state_);
  EXPECT_EQ(0, d_.bib().RowCount());
  EXPECT_EQ("", state_.unionFields.f801);
}

// The literals are split after each \x1F because a hex escape takes in every hex digit that
// follows, and "34" or "a" would become part of it.
TEST_F(LoadBib, MarksEmptyPiecesAndLongFields) {
  // US from byte 5 on is "@"; a US in the label stays; two RS add no row.
  std::string text = "01\x1F" "34nam0 2200277   450 \x1E" "001X\x1E\x1E" "2001 \x1F" "a" + std::string(100, 'q') +
                     "\x1E" "801 0\x1F" "aJP";
  LoadBibRecord(d_, state_, bib_, text, kToday);
  EXPECT_EQ("01\x1F" "34nam0 2200277   450 ", d_.bib().CellText(0, 2));
  EXPECT_EQ("2001 @a" + std::string(100, 'q'), FieldText(bib_, 1).value());
  EXPECT_EQ((std::vector<std::string>{"HAD", "001", "200", "690", "801"}), Tags(d_.bib()));
  // The 200 has 102 bytes of content, cut into 70 and 32. With HAD, 001, 690 and 801 that makes
  // six rows.
  EXPECT_EQ(6, d_.bib().RowCount()) << "the 200 takes two rows";
}

// Unlike a bibliographic load, this one adds no 690, 905 or 920. The second load checks that the
// first record's rows are gone.
TEST(LoadAuth, ReplacesTheRowsAndAddsNothing) {
  RowsDialog d;
  MainState state;
  RecordDocument auth(d.Item(IDC_AUTH_FIELDS), state.bytesPerRow);
  LoadAuthRecord(auth, "00123nx  \x1E" "001DA1\x1E" "2000 \x1F" "a\xCF\xC4\xC4\xBF");
  LoadAuthRecord(auth, "00123nx  \x1E" "001DA2\x1E" "2000 \x1F" "aB");
  const ui::Control& list = d.Item(IDC_AUTH_FIELDS);
  EXPECT_EQ((std::vector<Row>{{"HAD", "", "00123nx  "}, {"001", "", "DA2"}, {"200", "0 ", "@aB"}}), RowsIn(list));
  LoadAuthRecord(auth, "");
  EXPECT_EQ((std::vector<Row>{{"HAD", "", ""}}), RowsIn(list)) << "an empty text is an empty label row";
}

TEST(LoadAuth, TheSharedRecordTexts) {
  RowsDialog d;
  MainState state;
  // Set before the document is built from it. The rows are compared cell by cell, so the width
  // must be the one the shared cases were cut to.
  state.bytesPerRow = testing_support::kCaseBytesPerRow;
  RecordDocument auth(d.Item(IDC_AUTH_FIELDS), state.bytesPerRow);
  for (const testing_support::RecordTextCase& c : testing_support::RecordTextCases()) {
    LoadAuthRecord(auth, c.text);
    std::vector<Row> rows;
    // Copied into Row so that the comparison and the printout of a failed case use the operators
    // in rows_dialog.h.
    for (const catalog::RecordRow& r : c.rows) rows.push_back({r.tag, r.indicators, r.content});
    EXPECT_EQ(rows, RowsIn(d.Item(IDC_AUTH_FIELDS))) << c.name;
  }
}

}  // namespace
}  // namespace records_test
