// The tab switch, the bar's controls by the settings, the loan combo, the
// tooltip switch, and the layout files failing.
#include <filesystem>

#include "tests/e2e/workspace/workspace_fixture.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

class TabAndBarTest : public WorkspaceTest {
 protected:
  // Adds a line at the end and leaves an earlier line with the same key in place, so the tests
  // rely on the later one winning: ClasTagIs is TRUE as delivered, and an added FALSE must hide
  // the class controls.
  void SetSetting(const std::string& key, const std::string& value) {
    app_.Write("Control/System.txt", app_.Read("Control/System.txt") + key + "\t" + value + "\r\n");
  }
};

const int kBibliographic[] = {IDC_BIB_FIELDS, IDC_BIB_WARNINGS, IDC_HITS, IDC_TOOLTIP_SWITCH, IDC_HIT_COUNT};
const int kAuthority[] = {IDC_AUTH_FIELDS, IDC_AUTH_WARNINGS, IDC_AUTHORS};
// Kept apart from the bibliographic controls because the tab alone does not decide about these: on
// the bibliographic tab the settings and the user type still hide some of them.
const int kBar[] = {IDC_CLASS_LABEL, IDC_CLASS_NUMBER, IDC_CLASS_EDITION, IDC_NDC_LABEL,
                    IDC_TAG686,      IDC_LOAN_LABEL,   IDC_LOAN_MODE};

TEST_F(TabAndBarTest, TheTabSwitchesTheListsAndTheBarAndTheSaveOfTheAuthority) {
  SeedAccount();
  StartServers();
  RunMain(Login()
              .SelectTab(IDC_TAB, 1)
              .Do([](ui::Dialog& d) {
                for (int id : kAuthority) EXPECT_TRUE(d.Item(id).visible()) << id;
                for (int id : kBibliographic) EXPECT_FALSE(d.Item(id).visible()) << id;
                for (int id : kBar) EXPECT_FALSE(d.Item(id).visible()) << id;
                for (int id = ID_ORIGINAL; id <= ID_SAVE_AUTH; ++id) EXPECT_FALSE(d.FindMenuItem(id)->enabled) << id;
                // An authority record on the list opens its save for right 6.
                ShownRecords(d).auth.Load("\x1E" "200");
              })
              .SelectTab(IDC_TAB, 0)
              .SelectTab(IDC_TAB, 1)
              .Do([](ui::Dialog& d) {
                EXPECT_TRUE(d.FindMenuItem(ID_SAVE_AUTH)->enabled);
                EXPECT_TRUE(d.Item(IDC_TOOLBAR).ButtonEnabled(32005));
              })
              .SelectTab(IDC_TAB, 0)
              .Do([](ui::Dialog& d) {
                for (int id : kAuthority) EXPECT_FALSE(d.Item(id).visible()) << id;
                for (int id : kBibliographic) EXPECT_TRUE(d.Item(id).visible()) << id;
                // ClasTagIs TRUE, NiiCValid 0 in the delivered settings.
                for (int id : {IDC_CLASS_LABEL, IDC_CLASS_NUMBER, IDC_CLASS_EDITION, IDC_LOAN_LABEL, IDC_LOAN_MODE})
                  EXPECT_TRUE(d.Item(id).visible()) << id;
                for (int id : {IDC_NDC_LABEL, IDC_TAG686}) EXPECT_FALSE(d.Item(id).visible()) << id;
                EXPECT_FALSE(d.FindMenuItem(ID_SAVE_AUTH)->enabled);
                EXPECT_FALSE(d.Item(IDC_TOOLBAR).ButtonEnabled(32005));
                // No record yet: the tab switch opens none of the record commands.
                for (int id : {ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB}) {
                  EXPECT_FALSE(d.FindMenuItem(id)->enabled) << id;
                  EXPECT_FALSE(d.Item(IDC_TOOLBAR).ButtonEnabled(ToolButtonOf(id))) << id;
                }
              })
              .Close());
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(TabAndBarTest, TheBarFollowsTheSettingsAndTheUserTypeAndUnplacedControlsStayHidden) {
  // Three independent switches: ClasTagIs shows the class controls, NiiCValid the NDC controls,
  // and the first letter of the rights decides about the loan controls.
  struct Case {
    const char* flags;
    const char* clasTagIs;
    const char* niiCValid;
    bool classShown, ndcShown, loanShown;
  } cases[] = {
      {"SPYYYYYYYYYYYN", "FALSE", "1", false, true, true},
      {"PPYYYYYYYYYYYN", "TRUE", "0", true, false, false},   // type P has no 920 row
      {"CPYYYYYYYYYYYN", "TRUE", "1", true, true, true},
  };
  // SeedUser writes no stamps, unlike SeedAccount, so they are seeded once for the three users.
  SeedStamps();
  int n = 0;
  for (const Case& c : cases) {
    // Gives b0, b1 and b2 the numbers 0000040 to 0000042.
    SeedUser("b" + std::to_string(n), c.flags, "00000" + std::to_string(40 + n));
    ++n;
  }
  StartServers();
  const std::string delivered = app_.Read("Control/System.txt");
  n = 0;
  for (const Case& c : cases) {
    // Starts from the delivered text again, or the lines added for one case would pile up in the
    // next.
    app_.Write("Control/System.txt", delivered);
    SetSetting("ClasTagIs", c.clasTagIs);
    SetSetting("NiiCValid", c.niiCValid);
    // Run twice, after the login and after a trip to the other tab and back: returning must bring
    // back what the settings allow and not simply show the whole bar.
    auto check = [&c](ui::Dialog& d) {
      for (int id : {IDC_CLASS_LABEL, IDC_CLASS_NUMBER, IDC_CLASS_EDITION})
        EXPECT_EQ(c.classShown, d.Item(id).visible()) << c.flags << " " << id;
      for (int id : {IDC_NDC_LABEL, IDC_TAG686}) EXPECT_EQ(c.ndcShown, d.Item(id).visible()) << c.flags << " " << id;
      for (int id : {IDC_LOAN_LABEL, IDC_LOAN_MODE})
        EXPECT_EQ(c.loanShown, d.Item(id).visible()) << c.flags << " " << id;
    };
    RunMain(Login("b" + std::to_string(n++))
                .Do(check)
                .SelectTab(IDC_TAB, 1)
                .SelectTab(IDC_TAB, 0)
                .Do(check)
                .Close());
    EXPECT_EQ(std::vector<std::string>{}, BoxTexts()) << c.flags;
  }
}

TEST_F(TabAndBarTest, ALoanModeWritesItsCodeIntoTheLoanField) {
  SeedAccount();
  StartServers();
  std::string content;
  RunMain(Login()
              .Do([](ui::Dialog& d) {
                ShownRecords(d).bib.Load("\x1E" "200" "\x1E" "920@aDEMO01@z0" "\x1E" "920@aOTHER@z0");
                // Loading a record opens the combo.
                d.Item(IDC_LOAN_MODE).Enable(true);
              })
              .Pick(IDC_LOAN_MODE, 5)
              .Do([&](ui::Dialog& d) {
                content = d.Item(IDC_BIB_FIELDS).CellText(2, 2);
                EXPECT_EQ("@aOTHER@z0", d.Item(IDC_BIB_FIELDS).CellText(3, 2)) << "only the first 920 row";
              })
              .Close());
  EXPECT_EQ("@aDEMO01@z9", content);
}

TEST_F(TabAndBarTest, TheTooltipSwitchTurnsTheMarkedUpTipsOnAndOff) {
  SeedAccount();
  StartServers();
  std::vector<bool> active;
  // Collects the state after the login and after each of two clicks, which gives off, on, off.
  auto record = [&](ui::Dialog& d) { active.push_back(d.Item(IDC_MAIN_TOOLTIP).tipsActive()); };
  RunMain(Login()
              .Do([&](ui::Dialog& d) {
                record(d);
                std::vector<int> tools;
                for (const ui::Tip& tip : d.Item(IDC_MAIN_TOOLTIP).tips()) tools.push_back(tip.toolId);
                // The order matters for the next check: tip 1 is the one of IDC_PANE_STATE.
                EXPECT_EQ((std::vector<int>{IDC_TAB, IDC_PANE_STATE, IDC_PANE_PROGRESS}), tools);
                EXPECT_EQ(0u, d.Item(IDC_MAIN_TOOLTIP).tips()[1].text.rfind("<b><ct=0x0000FF>运行状态</b><br>", 0));
              })
              .Click(IDC_TOOLTIP_SWITCH)
              .Do(record)
              .Click(IDC_TOOLTIP_SWITCH)
              .Do(record)
              .Close());
  EXPECT_EQ((std::vector<bool>{false, true, false}), active);
}

TEST_F(TabAndBarTest, ALayoutFileThatCannotBeReadEndsTheSetUpWithItsMessage) {
  // The texts must match to the letter: the one for ListRow.CFG has blanks around its dash, the
  // other two have none.
  struct Case {
    const char* file;
    const char* title;
    const char* text;
  } cases[] = {
      {"Control/Screen.CFG", "系统异常 MAIN-022", "读取配置文件失败-Screen.CFG！"},
      {"Control/ListRow.CFG", "系统异常 MAIN-023", "读取配置文件失败 - ListRow.CFG！"},
      {"Control/LineByte.CFG", "系统异常 MAIN-024", "读取配置文件失败-LineByte.CFG！"},
  };
  SeedAccount();
  StartServers();
  for (const Case& c : cases) {
    // Each file is put back at the end of its pass, so that exactly one is gone in a run and one
    // box is expected.
    std::string kept = app_.Read(c.file);
    std::filesystem::remove(app_.File(c.file));
    RunMain(Login().Close());
    EXPECT_EQ(std::vector<std::string>{c.title}, BoxTitles()) << c.file;
    EXPECT_EQ(std::vector<std::string>{c.text}, BoxTexts()) << c.file;
    // No handle has been requested from the NII server, so the set-up broke off before that step.
    EXPECT_EQ(0, HandleRequests()) << c.file;
    app_.Write(c.file, kept);
  }
}

TEST_F(TabAndBarTest, AMissingSettingsFileIsReportedAndTheDefaultsServe) {
  SeedAccount();
  StartServers();
  std::filesystem::remove(app_.File("Control/System.txt"));
  bool entered = false;
  RunMain(Login().Close(), [&](CMainDialog& d) { entered = d.state().inWorkspace; });
  // The first box alone is checked, which leaves room for later ones. The assertion guards the
  // reads of element 0 below.
  ASSERT_FALSE(BoxTitles().empty());
  EXPECT_EQ("系统异常 MAIN-019", BoxTitles()[0]);
  EXPECT_EQ("读取配置文件失败-System.txt！", BoxTexts()[0]);
  // Unlike a lost layout file in the test above, lost settings do not keep the user out.
  EXPECT_TRUE(entered);
}

}  // namespace
}  // namespace e2e
