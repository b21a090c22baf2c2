// The class-number bar on the working 690 field: the number and the
// edition written into it, the check beside the warnings, the number copied
// into the holdings field.
#include <gtest/gtest.h>

#include "rows_dialog.h"
#include "tests/support/gbk_print.h"
#include "workstation/workspace/class_bar.h"

namespace records_test {
namespace {

using namespace workstation;

class ClassBarTest : public ::testing::Test {
 protected:
  void Fill(const std::vector<std::string>& fields) {
    // Load comes first because a document without a loaded record ignores Append. It also starts a
    // new record, so a test may call Fill twice.
    bib_.Load("01234nam0 2200277   450 ");
    for (const auto& f : fields) bib_.Append(catalog::Field::FromTaggedText(f));
  }
  void TypeNumber(const std::string& number) {
    d_.SetItemText(IDC_CLASS_NUMBER, number);
    bar_.OnClassNumberChange();
  }
  void PickEdition(int index) {
    // The index counts in the list given to SetItems: with {"4", "5"}, 0 picks edition 4.
    d_.Item(IDC_CLASS_EDITION).SetSelection(index);
    bar_.OnEditionChange();
  }
  // The text begins with the two indicators, which is why the expected values start with two
  // blanks or "0 ". n counts from 0 among the fields of the same tag.
  std::string Field(const std::string& tag, int n = 0) {
    return BodyOfTag(bib_, tag, n).value_or("(none)");
  }
  // The order matters: members are built as declared, bib_ needs d_ and state_, and bar_ needs all
  // three.
  RowsDialog d_;
  MainState state_;
  RecordDocument bib_{d_.bib(), state_.bytesPerRow};
  ClassBar bar_{d_, state_, bib_};
};

TEST_F(ClassBarTest, NumberAndEditionGoIntoTheWorkingFieldAndTheHoldings) {
  state_.warnings = "●[x]增加责任者\r\n";
  d_.Item(IDC_CLASS_EDITION).SetItems({"4", "5"});
  Fill({"001X", "6900 @aI247.5@v4", "690  @a@v5", "801 0@aCN", "905  @aFA01@dOLD@eX"});
  TypeNumber("TP311-13");
  EXPECT_EQ("0 @aI247.5@v4", Field("690", 0)) << "a converter's 690 stays as NII gave it";
  EXPECT_EQ("  @aTP311-13@v5", Field("690", 1));
  // The number replaces what stood between "@d" and the next mark, so OLD goes and "@eX" stays.
  EXPECT_EQ("  @aFA01@dTP311-13@eX", Field("905"));
  EXPECT_GBK_EQ("●[x]增加责任者\r\n◆[TP311-13]690字段分类号分段标志可能有错", d_.GetItemText(IDC_BIB_WARNINGS));
  TypeNumber("TP311.13");
  // The check's line is built anew for each change, behind the warnings held in the state: a
  // number that passes takes the old line away.
  EXPECT_GBK_EQ("●[x]增加责任者\r\n", d_.GetItemText(IDC_BIB_WARNINGS));
  PickEdition(0);
  EXPECT_EQ("  @aTP311.13@v4", Field("690", 1));
  EXPECT_EQ("  @aFA01@dTP311.13@eX", Field("905"));
}

TEST_F(ClassBarTest, ATypedEditionMarkChangesNeitherTheEditionNorLaterTexts) {
  d_.Item(IDC_CLASS_EDITION).SetItems({"4", "5"});
  Fill({"001X", "690  @a@v5", "801 0@aCN"});
  TypeNumber("TP3@v9");
  EXPECT_EQ("  @aTP3@v9@v5", Field("690"));
  TypeNumber("TP3");
  EXPECT_EQ("  @aTP3@v5", Field("690"));
  TypeNumber("TP3@v9");
  PickEdition(0);
  // The typed "@v9" is part of the number. The edition is the last mark, so picking edition 4
  // changes "@v5" and leaves the typed one.
  EXPECT_EQ("  @aTP3@v9@v4", Field("690"));
}

TEST_F(ClassBarTest, WithoutAWorkingFieldOrAHoldingsMarkTheRowsStayAndTheCheckRuns) {
  Fill({"001X", "6900 @aI247.5@v4", "801 0@aCN", "905  @aFA01@eX"});
  TypeNumber("L1");
  EXPECT_EQ("0 @aI247.5@v4", Field("690"));
  EXPECT_EQ("  @aFA01@eX", Field("905"));
  EXPECT_GBK_EQ("◆[L1]690字段分类号首字母可能有错", d_.GetItemText(IDC_BIB_WARNINGS));
  // "@f" when there is no "@d"; the number to the end without a next mark.
  Fill({"001X", "690  @a@v5", "905  @aFA01@f"});
  TypeNumber("I247");
  EXPECT_EQ("  @aFA01@fI247", Field("905"));
}

TEST_F(ClassBarTest, ALongNumberContinuesOnRowsOfItsOwnAndKeepsItsEdition) {
  d_.Item(IDC_CLASS_EDITION).SetItems({"4", "5"});
  Fill({"001X", "690  @a@v5", "801 0@aCN"});
  // 82 bytes, which with "@a" and "@v5" make 87: a row of 70 and one of 17. The edition mark thus
  // lies on the continuation row, where the later pick has to find it.
  const std::string number = "TP" + std::string(80, '1');
  TypeNumber(number);
  EXPECT_EQ("  @a" + number + "@v5", Field("690"));
  EXPECT_EQ(2, bib_.RowCountOf(bib_.FirstFieldOfTag("690"))) << "the rows are drawn at 70 bytes";
  PickEdition(0);
  EXPECT_EQ("  @a" + number + "@v4", Field("690"));
  // The field after the 690 must come through both redraws unchanged, neither overwritten nor
  // taken for a continuation.
  EXPECT_EQ("801 0@aCN", FieldText(bib_, 2).value());
}

}  // namespace
}  // namespace records_test
