// Editing the shown record with the real editor plug-ins: double-clicks on
// the label, a coded field and a variable field, and the field popup.
#include <gtest/gtest.h>

#include "tests/e2e/workspace_saving/saving_road.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/workspace/record_rows.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// Edits the record on show through a headless script, then checks which editors opened and what
// they left in the record. A test first builds its whole script; the steps run only inside
// RunMain, where Keep steps copy the rows into seen_ under a name. The assertions follow RunMain
// and compare those copies, as the dialog has closed by then. The row numbers fit only the record
// that LogInAndSearch brings up, so a change of that record means new numbers here.
const std::string kFlags = "CPYYYYYYYYYYN";
// Rows of the catalogue record as the workspace shows it.
constexpr int kLabelRow = 0, k100Row = 6, k200Row = 11, k225Row = 15, k300Row = 16, k690Row = 20;
constexpr int kTagEdit = 1002, kContentEdit = 1008;   // the variable-field editor

class FieldEditingTest : public SavingRoadTest {
 protected:
  // The account and the servers must be there before a script logs in, so each test body can start
  // with LogInAndSearch.
  void SetUp() override {
    SavingRoadTest::SetUp();
    SeedAccount(kFlags);
    StartServers({"--library", kLibrary});
  }
  // Keeps the rows of list 1008 under a name.
  std::function<void(ui::Dialog&)> Keep(const std::string& name) {
    // The step runs later, inside RunMain, so the name is captured by value. It copies the rows of
    // bib, the catalogue record, whichever tab is in front; a name used twice keeps the later
    // copy.
    return [this, name](ui::Dialog& d) { seen_[name] = ShownRecords(d).bib.rows(); };
  }
  // Both at() calls throw for a name never kept or a row past the end, so a step that did not run
  // fails the test instead of yielding a blank row.
  catalog::RecordRow Row(const std::string& name, int row) { return seen_.at(name).at(row); }
  // Filters by class name, so the main dialog and other windows the script passes through do not
  // count. A new editor whose class does not start with "CField" has to be added to the condition.
  std::vector<std::string> EditorsOpened() const {
    std::vector<std::string> out;
    for (const auto& d : hl::OpenedDialogs())
      if (d.className.rfind("CField", 0) == 0 || d.className == "CLeaderDialog" || d.className == "CVariableFieldDialog")
        out.push_back(d.className);
    return out;
  }
  std::map<std::string, std::vector<catalog::RecordRow>> seen_;
};

TEST_F(FieldEditingTest, DoubleClicksOpenTheTagsEditorAndWriteItsAnswerBack) {
  hl::Script s = LogInAndSearch(kFlags);
  s.Do(Keep("loaded"));
  s.DoubleClickRow(IDC_BIB_FIELDS, kLabelRow).Expect("CLeaderDialog").PickText(1016, "c=修改过的记录").Wait(250);
  s.Click(ui::IDOK).Expect("CMainDialog").Do(Keep("label"));
  s.DoubleClickRow(IDC_BIB_FIELDS, k100Row).Expect("CField100Dialog").Click(ui::IDOK).Expect("CMainDialog");
  s.Do(Keep("100"));
  s.DoubleClickRow(IDC_BIB_FIELDS, k200Row).Expect("CVariableFieldDialog").Type(kContentEdit, "@a猫@f夏目漱石");
  s.Click(ui::IDOK).Expect("CMainDialog").Do(Keep("200"));
  // No Expect stands between the two double-clicks: the first must open nothing, so the second is
  // still made on the main dialog, in row 12.
  s.DoubleClickRow(IDC_BIB_FIELDS, k690Row).DoubleClickRow(IDC_BIB_FIELDS, k200Row + 1);   // kept field, 205
  s.Expect("CVariableFieldDialog").Click(ui::IDCANCEL).Expect("CMainDialog").Do(Keep("cancelled")).Close();
  RunMain(s);

  // Wrong tags here mean the record's rows have shifted, and the test stops before it blames an
  // editor.
  ASSERT_EQ("HAD", Row("loaded", kLabelRow).tag);
  ASSERT_EQ("100", Row("loaded", k100Row).tag);
  ASSERT_EQ("200", Row("loaded", k200Row).tag);
  ASSERT_EQ("690", Row("loaded", k690Row).tag);
  // The label comes back whole, its closing blanks too.
  EXPECT_EQ("00000cam  2200000   45  ", Row("label", kLabelRow).content);
  EXPECT_EQ(Row("loaded", k100Row).content, Row("100", k100Row).content);
  EXPECT_EQ(Row("loaded", k100Row).indicators, Row("100", k100Row).indicators);
  EXPECT_EQ("1 ", Row("200", k200Row).indicators);
  EXPECT_EQ("@a猫@f夏目漱石", Row("200", k200Row).content);
  // Cancelling the 205 editor neither adds nor drops a row, and row 12 keeps its content.
  EXPECT_EQ(seen_["200"].size(), seen_["cancelled"].size());
  EXPECT_EQ(Row("200", k200Row + 1).content, Row("cancelled", k200Row + 1).content);
  // The 690 double-click opened nothing.
  EXPECT_EQ((std::vector<std::string>{"CLeaderDialog", "CField100Dialog", "CVariableFieldDialog", "CVariableFieldDialog"}),
            EditorsOpened());
}

// Each coded field of the monograph opens its own editor; on the authority
// record 106 keeps its editor and other fields (120) take the variable one.
TEST_F(FieldEditingTest, CodedFieldsOpenTheirEditorsOnBothRecords) {
  constexpr int k105Row = 9, k106Row = 10, kAuth106Row = 5, kAuth120Row = 6;
  hl::Script s = LogInAndSearch(kFlags);
  s.Do(Keep("loaded"));
  s.DoubleClickRow(IDC_BIB_FIELDS, k105Row).Expect("CField105Dialog").Click(ui::IDCANCEL).Expect("CMainDialog");
  s.DoubleClickRow(IDC_BIB_FIELDS, k106Row).Expect("CField106Dialog").Click(ui::IDCANCEL).Expect("CMainDialog");
  // Keep copies bib only, so the authority rows are put into seen_ directly.
  s.SelectTab(IDC_TAB, 1).Do([this](ui::Dialog& d) { seen_["authority"] = ShownRecords(d).auth.rows(); });
  s.DoubleClickRow(IDC_AUTH_FIELDS, kAuth106Row).Expect("CField106Dialog").Click(ui::IDCANCEL).Expect("CMainDialog");
  s.DoubleClickRow(IDC_AUTH_FIELDS, kAuth120Row).Expect("CVariableFieldDialog").Click(ui::IDCANCEL);
  // The authority tab is still in front, yet Keep takes the catalogue record, which is what the
  // comparison with "loaded" needs.
  s.Expect("CMainDialog").Do(Keep("after")).Close();
  RunMain(s);

  ASSERT_EQ("105", Row("loaded", k105Row).tag);
  ASSERT_EQ("106", Row("loaded", k106Row).tag);
  ASSERT_EQ("106", Row("authority", kAuth106Row).tag);
  ASSERT_EQ("120", Row("authority", kAuth120Row).tag);
  EXPECT_EQ((std::vector<std::string>{"CField105Dialog", "CField106Dialog", "CField106Dialog", "CVariableFieldDialog"}),
            EditorsOpened());
  // Cancelled editors change nothing.
  EXPECT_EQ(seen_["loaded"].size(), seen_["after"].size());
  EXPECT_EQ(Row("loaded", k105Row).content, Row("after", k105Row).content);
}

TEST_F(FieldEditingTest, ThePopupMovesInsertsAndDeletesFields) {
  hl::Script s = LogInAndSearch(kFlags);
  s.Do(Keep("loaded"));
  // 300 in row 16 trades places with 225 in row 15.
  s.RightClickRow(IDC_BIB_FIELDS, k300Row).MenuPick(ID_MOVE_FIELD_UP).Do(Keep("up"));
  // Row 15 now holds 300, so moving it down undoes the step before and the following steps start
  // from the loaded order.
  s.RightClickRow(IDC_BIB_FIELDS, k225Row).MenuPick(ID_MOVE_FIELD_DOWN).Do(Keep("down"));
  // The new field takes the clicked row: 320 lands in row 16 and 300 moves on to row 17.
  s.RightClickRow(IDC_BIB_FIELDS, k300Row).MenuPick(ID_INSERT_FIELD).Expect("CVariableFieldDialog");
  s.Type(kTagEdit, "320").Type(kContentEdit, "@a索引あり").Click(ui::IDOK).Expect("CMainDialog").Do(Keep("inserted"));
  // Row 16 holds the new 320 at this point, so the delete removes that one and brings 300 back to
  // row 16, with as many rows as were loaded.
  s.RightClickRow(IDC_BIB_FIELDS, k300Row).MenuPick(ID_DELETE_FIELD).Do(Keep("deleted"));
  s.RightClickRow(IDC_BIB_FIELDS, k300Row).MenuPick(ID_INSERT_FIELD).Expect("CVariableFieldDialog");
  s.Click(ui::IDCANCEL).Expect("CMainDialog").Do(Keep("cancelled")).Close();
  RunMain(s);

  ASSERT_EQ("225", Row("loaded", k225Row).tag);
  ASSERT_EQ("300", Row("loaded", k300Row).tag);
  EXPECT_EQ("300", Row("up", k225Row).tag);
  EXPECT_EQ("225", Row("up", k300Row).tag);
  EXPECT_EQ(seen_["loaded"].size(), seen_["up"].size());
  EXPECT_EQ("225", Row("down", k225Row).tag);
  EXPECT_EQ("300", Row("down", k300Row).tag);
  EXPECT_EQ("320", Row("inserted", k300Row).tag);
  EXPECT_EQ("@a索引あり", Row("inserted", k300Row).content);
  EXPECT_EQ("300", Row("inserted", k300Row + 1).tag);
  EXPECT_EQ("300", Row("deleted", k300Row).tag);
  EXPECT_EQ(seen_["loaded"].size(), seen_["deleted"].size());
  // A cancelled insert leaves a "000" field with two blank indicators.
  EXPECT_EQ("000", Row("cancelled", k300Row).tag);
  EXPECT_EQ("  ", Row("cancelled", k300Row).indicators);
  EXPECT_EQ("", Row("cancelled", k300Row).content);
  EXPECT_EQ("HAD", Row("cancelled", 0).tag);
}

TEST_F(FieldEditingTest, AFieldHoldingThePieceSeparatorIsNotSent) {
  hl::Script s = LogInAndSearch(kFlags);
  s.Do([](ui::Dialog& d) {
    RecordDocument& bib = ShownRecords(d).bib;
    // Written straight into the document, past the editors, so the separator is already in the
    // field when the double-click comes. FieldOfRow turns the row on show into the field that
    // SetContent expects.
    bib.SetContent(bib.FieldOfRow(k200Row), "@a上◎下");
  });
  s.DoubleClickRow(IDC_BIB_FIELDS, k200Row).Do(Keep("after")).Close();
  RunMain(s);
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
  EXPECT_TRUE(EditorsOpened().empty());
  EXPECT_EQ("@a上◎下", Row("after", k200Row).content);
}

}  // namespace
}  // namespace e2e
