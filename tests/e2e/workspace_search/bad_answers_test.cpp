// NII answers the search pane must survive: missing lines, short brief
// lines, counts that are no numbers, a huge record line, hit IDs that are
// not letters and digits. An NII client of the tests answers them.
#include <algorithm>
#include <cstdio>

#include "platform/fs/fs.h"
#include "platform/ui/headless/script.h"
#include "tests/e2e/workspace_search/search_fixture.h"
#include "tests/support/record_reading.h"
#include "tests/support/gbk_print.h"
#include "workstation/workspace/record_rows.h"

namespace e2e {
namespace {

using namespace workstation;

// Feeds canned NII answers through a complete log-in and search and checks what the pane makes of
// them. SetUp puts the tests' client in place and stores today's handle before the servers start.
// Answer writes one answer file, runs the main program and copies the lists, states, message boxes
// and request count into an Outcome. The tab-switch test scripts its own run, because its answer
// changes between two searches. The book record here is the common minimum, its pieces ended by
// 0x1E.
const std::string kBook = "_DBNAME_=BOOK\x1EID=BA00000001\x1E<TR>\x1ETRD=短记录\x1E</TR>\x1E";

class BadAnswers : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    // OwnExecute leaves the named plug-in out of the program's directory, and InstallAs then puts
    // the tests' client there under the same name. With the first step alone the client could not
    // be loaded.
    OwnExecute({"TavrinRomateNII"});
    InstallAs(TEST_PLUGINS, "TavrinRomateNII");
    // The day's handle is there: entering asks NII nothing.
    app_.Write("Storage/Nii-Login.txt", Today() + "K3F9Q2ZP1A\n");
    StartServers();
  }
  struct Outcome {
    std::vector<std::string> hitIds, hitTitles, bibTags, boxes;
    std::string hitCount, state;
    bool searchOn = false, originalOn = false;
    size_t longestField = 0;
    int requests = 0;
  };
  // Runs the program once for one answer. The steps in after go between the search and the
  // snapshot, so a row click there is part of what is recorded. The snapshot has to come before
  // Close, as it reads the live dialog.
  Outcome Answer(const std::string& answer, hl::Script after = {}) {
    app_.Write("nii-answer.txt", answer);
    Outcome o;
    hl::Script script = Login();
    Search(script, "x");
    for (auto& step : after.steps) script.steps.push_back(step);
    script.Do([&](ui::Dialog& d) {
      o.hitIds = Column(d.Item(IDC_HITS), 1);
      o.hitTitles = Column(d.Item(IDC_HITS), 3);
      o.bibTags = Tags(d.Item(IDC_BIB_FIELDS));
      o.hitCount = d.GetItemText(IDC_HIT_COUNT);
      o.state = d.GetItemText(IDC_PANE_STATE);
      o.searchOn = Main(d).state().commands.Enabled(ID_SEARCH_NII);
      o.originalOn = Main(d).state().commands.Enabled(ID_ORIGINAL);
      // FieldText gives no value past the last field, which ends the loop; with no record the
      // length stays 0.
      for (int n = 0; auto text = testing_support::FieldText(ShownRecords(d).bib, n); ++n)
        o.longestField = std::max(o.longestField, text->size());
    }).Close();
    RunMain(std::move(script));
    for (const auto& b : hl::MessageBoxes()) o.boxes.push_back(b.title + ": " + b.text);
    auto lines = fs::ReadLines(app_.File("nii-requests.txt"));
    o.requests = lines ? static_cast<int>(lines->size()) : 0;
    // The log goes after each run, so the next Answer in the same test counts its own requests
    // only. A log that was never written counts as 0.
    std::remove(app_.File("nii-requests.txt").c_str());
    return o;
  }
};

TEST_F(BadAnswers, NoneCrashesOrLoadsHalfARecord) {
  // A literal is split after \x1E wherever a hex digit follows: a hex escape takes every hex digit
  // it meets, so "\x1EBA1" would be read as one oversized character.
  struct Case {
    const char* name;
    std::string answer;
    // The hits expected are the usable brief lines, not the announced count: the label-only case
    // announces 1 and lists 0, yet its record still loads. The two are checked apart for that
    // reason.
    size_t hits;
    bool record;
  } cases[] = {
      {"empty", "", 0, false},
      {"counts that are no numbers", "--JZJL: many\n--FHJL: x\n", 0, false},
      {"short brief lines", "--JZJL: 2\n--FHJL: 2\n--JYSM: BOOK\n--JYSM: BOOK\x1E" "BA1\n--XXTS: " + kBook + "\n", 2,
       true},
      {"a brief line of its label only ends the list", "--JZJL: 1\n--FHJL: 1\n--JYSM: \n--XXTS: " + kBook + "\n", 0,
       true},
      {"a huge record line", "--JZJL: 1\n--FHJL: 1\n--JYSM: BOOK\x1E" "BA1\x1Et\x1Ep\n--XXTS: " + kBook + "NOTE=" +
                                 std::string(1 << 20, 'n') + "\x1E\n", 1, true},
      {"author lines without a record", "--JZJL: 1\n--FHJL: 1\n--GFSM: \n--GFSM: _DBNAME_=NAME\x1E\n", 0, false},
  };
  for (const auto& c : cases) {
    Outcome o = Answer(c.answer);
    EXPECT_EQ(c.hits, o.hitIds.size()) << c.name;
    EXPECT_TRUE(o.boxes.empty()) << c.name << ": " << testing_support::Readable(o.boxes.empty() ? "" : o.boxes[0]);
    EXPECT_GBK_EQ("就绪", o.state) << c.name;
    if (c.record) {
      // The assertion leaves the whole test on an empty list, since the next line reads element 0.
      ASSERT_FALSE(o.bibTags.empty()) << c.name;
      EXPECT_EQ("HAD", o.bibTags[0]) << c.name;
      EXPECT_TRUE(o.originalOn) << c.name;
    } else {
      EXPECT_TRUE(o.bibTags.empty()) << c.name << ": nothing was sent to convert";
      EXPECT_TRUE(o.searchOn) << c.name << ": the search stays open";
      EXPECT_FALSE(o.originalOn) << c.name;
    }
  }
}

TEST_F(BadAnswers, CountsAreReadFromLinesTrimmedAtTheRight) {
  struct Case {
    const char* name;
    std::string answer, box;
  } cases[] = {
      {"blanks after both counts", "--JZJL: 1200 \n--FHJL: 0 \n", "操作提示: 检中记录[1200]太多，请更换检索式！"},
      {"CR LF lines and an empty line", "--JZJL: 1200\r\n\r\n--FHJL: 0\r\n", "操作提示: 检中记录[1200]太多，请更换检索式！"},
      {"a count too long for any buffer", "--JZJL: " + std::string(80, '9') + "\n--FHJL: 0\n",
       "操作提示: 检中记录[" + std::string(80, '9') + "]太多，请更换检索式！"},
  };
  for (const Case& c : cases) {
    Outcome o = Answer(c.answer);
    // Comparing whole vectors also proves that there was one box and no second. Eighty nines fit
    // no built-in integer, so the count has to reach the box as text, while "1200 " has to lose
    // its blank.
    EXPECT_EQ((std::vector<std::string>{c.box}), o.boxes) << c.name;
    EXPECT_GBK_EQ("检中 [ 0 ] 记录", o.hitCount) << c.name;
    EXPECT_TRUE(o.searchOn) << c.name;
    EXPECT_FALSE(o.originalOn) << c.name;
  }
}

TEST_F(BadAnswers, AfterASearchThatFoundNothingATabSwitchOpensNoRecordCommand) {
  // A record is shown, then a search finds nothing and empties the lists.
  app_.Write("nii-answer.txt", "--JZJL: 1\n--FHJL: 1\n--JYSM: BOOK\x1E" "BA1\x1Et\x1Ep\n--XXTS: " + kBook + "\n");
  bool before = false;
  std::vector<bool> after;
  hl::Script script = Login();
  Search(script, "x")
      .Do([&](ui::Dialog& d) {
        before = Main(d).state().commands.Enabled(ID_ORIGINAL);
        // The answer file is changed while the program runs, after the first record is shown and
        // before the second search starts.
        app_.Write("nii-answer.txt", "--JZJL: 0\n--FHJL: 0\n");
      });
  Search(script, "y")
      .SelectTab(IDC_TAB, 1)
      .SelectTab(IDC_TAB, 0)
      .Do([&](ui::Dialog& d) {
        // The first check asks the command states, this one the menu items themselves, so a tab
        // switch that enabled an item again would show here.
        for (int id : {ID_ORIGINAL, ID_UNION, ID_SUBMIT_HOLDINGS, ID_SAVE_BIB})
          after.push_back(d.FindMenuItem(id)->enabled);
      })
      .Close();
  RunMain(std::move(script));
  EXPECT_TRUE(before);
  EXPECT_EQ((std::vector<bool>{false, false, false, false}), after);
}

TEST_F(BadAnswers, AHugeRecordLineIsShownWhole) {
  Outcome o = Answer("--JZJL: 1\n--FHJL: 1\n--XXTS: " + kBook + "NOTE=" + std::string(1 << 20, 'n') + "\x1E\n");
  // The n's alone are 1048576 bytes, so the field has to be longer than that with its tag in
  // front; a cut at exactly 1 MiB fails.
  EXPECT_GT(o.longestField, size_t{1} << 20);
}

TEST_F(BadAnswers, AHitIdThatIsNotLettersAndDigitsIsNeverSent) {
  // The IDs are empty, hold a quote that would end the quoted ID in a statement such as ID="BA1",
  // or hold a character outside ASCII. The click on row 0 has to end in the message box, so the
  // one request counted is the first search.
  for (const std::string& id : {std::string(), std::string("BA1\" OR ID=\"BA2"), std::string("BA1◎x")}) {
    Outcome o = Answer("--JZJL: 2\n--FHJL: 2\n--JYSM: BOOK\x1E" + id + "\x1Et\x1Ep\n--JYSM: BOOK\x1E" "BA2\x1Et2\x1Ep2\n"
                       "--XXTS: " + kBook + "\n",
                       hl::Script().ClickRow(IDC_HITS, 0));
    ASSERT_EQ(2u, o.hitIds.size());
    EXPECT_EQ(id, o.hitIds[0]);
    EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-045: 提取书目 - 记录ID错误：" + id}), o.boxes);
    EXPECT_EQ(1, o.requests) << "the search only: " << testing_support::Readable(id);
  }
}

}  // namespace
}  // namespace e2e
