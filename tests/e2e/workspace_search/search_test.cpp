// The search command end to end: the search-expression editor, the NII
// client against the stand-in, the converters, and what the workspace shows.
#include <algorithm>

#include "platform/ui/headless/script.h"
#include "tests/e2e/workspace_search/search_fixture.h"
#include "tests/support/record_reading.h"
#include "tests/support/gbk_print.h"
#include "workstation/workspace/record_rows.h"

namespace e2e {
namespace {

using namespace workstation;

// Drives the search command through the complete program and checks both the screen and the
// requests the NII server logged. A test builds its steps, Run puts them between log-in and Close,
// and Take copies the main dialog into one plain value just before closing, as the controls cannot
// be read later. Tests that need a state from the middle of the run add their own Do steps, and
// their lambdas write to locals that have to outlive the run. Servers and settings have to be in
// place before Run. The log is read afterwards, to tell a record that was fetched from one that
// was only shown.
struct Shown {
  std::vector<std::string> hitDatabases, hitIds, hitNumbers, hitTitles;
  std::vector<std::string> authorNumbers, authorNames, bibTags, authTags;
  std::string hitCount, statement, state, progress, warnings, f035, authHeading;
  bool searchOn = false, originalOn = false, unionOn = false, classOn = false;
  std::vector<std::string> boxes;
};

// The heading of the shown authority record: its 200 or 210 field.
std::string Heading(ui::Dialog& d) {
  // A 200 wins over a 210, and a record with neither gives an empty text, so a test fails on the
  // comparison rather than on a missing value.
  const RecordDocument& auth = ShownRecords(d).auth;
  return testing_support::BodyOfTag(auth, "200", 0).value_or(testing_support::BodyOfTag(auth, "210", 0).value_or(""));
}

// Reads the dialog at the moment of the call, so it can be used in the middle of a script as well
// as at its end. The message boxes are those recorded up to then, not only those of the last step.
Shown Take(ui::Dialog& d) {
  Shown s;
  const ui::Control& hits = d.Item(IDC_HITS);
  s.hitDatabases = SearchTest::Column(hits, 0);
  s.hitIds = SearchTest::Column(hits, 1);
  s.hitNumbers = SearchTest::Column(hits, 2);
  s.hitTitles = SearchTest::Column(hits, 3);
  s.authorNumbers = SearchTest::Column(d.Item(IDC_AUTHORS), 0);
  s.authorNames = SearchTest::Column(d.Item(IDC_AUTHORS), 1);
  s.bibTags = SearchTest::Tags(d.Item(IDC_BIB_FIELDS));
  s.authTags = SearchTest::Tags(d.Item(IDC_AUTH_FIELDS));
  s.hitCount = d.GetItemText(IDC_HIT_COUNT);
  s.statement = d.GetItemText(IDC_PANE_STATEMENT);
  s.state = d.GetItemText(IDC_PANE_STATE);
  s.progress = d.GetItemText(IDC_PANE_PROGRESS);
  s.warnings = d.GetItemText(IDC_BIB_WARNINGS);
  s.f035 = testing_support::BodyOfTag(ShownRecords(d).bib, "035", 0).value_or("");
  s.authHeading = Heading(d);
  const CommandStates& c = SearchTest::Main(d).state().commands;
  s.searchOn = c.Enabled(ID_SEARCH_NII);
  s.originalOn = c.Enabled(ID_ORIGINAL);
  s.unionOn = c.Enabled(ID_UNION);
  s.classOn = d.Item(IDC_CLASS_NUMBER).enabled();
  for (const auto& b : hl::MessageBoxes()) s.boxes.push_back(b.title + ": " + b.text);
  return s;
}


class Searching : public SearchTest {
 protected:
  // Takes the steps by value, because Search returns a reference to the test's own script; the
  // copy leaves that script as it was. The snapshot is the last step before Close, so it shows the
  // state after everything the test asked for.
  Shown Run(hl::Script steps) {
    Shown shown;
    hl::Script script = Login();
    for (auto& step : steps.steps) script.steps.push_back(step);
    script.Do([&](ui::Dialog& d) { shown = Take(d); }).Close();
    RunMain(std::move(script));
    return shown;
  }
};

TEST_F(Searching, OneHitShowsTheRecordItsAuthorAndTheAuthorityRecord) {
  StartServers();
  hl::Script steps;
  Shown s = Run(Search(steps, "雪国"));
  EXPECT_EQ((std::vector<std::string>{"BOOK"}), s.hitDatabases);
  EXPECT_EQ((std::vector<std::string>{"BA62004518"}), s.hitIds);
  EXPECT_EQ((std::vector<std::string>{"1"}), s.hitNumbers);
  EXPECT_GBK_EQ("检中 [ 1 ] 记录", s.hitCount);
  EXPECT_GBK_EQ("[BOOK] TITLEKEY=\"雪国\"", s.statement);
  EXPECT_GBK_EQ("就绪", s.state);
  EXPECT_EQ("", s.progress);
  // The first row is the record label. at() throws on an empty list, where an index would read
  // past its end.
  EXPECT_EQ("HAD", s.bibTags.at(0));
  EXPECT_NE(std::string::npos, s.f035.find("BA62004518")) << s.f035;
  EXPECT_EQ((std::vector<std::string>{"1"}), s.authorNumbers);
  ASSERT_EQ(1u, s.authorNames.size());
  EXPECT_NE(std::string::npos, s.authorNames[0].find("川端")) << testing_support::Readable(s.authorNames[0]);
  EXPECT_NE(std::string::npos, s.authHeading.find("川端")) << testing_support::Readable(s.authHeading);
  EXPECT_EQ(std::string::npos, s.warnings.find('\x1B'));
  // A loaded record starts in union cataloguing, so the command for it is off, while original
  // cataloguing and the class number are open.
  EXPECT_TRUE(s.searchOn && s.originalOn && !s.unionOn && s.classOn);
  EXPECT_TRUE(s.boxes.empty()) << testing_support::Readable(s.boxes.empty() ? "" : s.boxes[0]);
  // The converter's warning, its ESC a line end.
  EXPECT_GBK_EQ("●[川端康成]增加责任者\r\n", s.warnings);
  // The working 690 in front of the 701; the holdings field last.
  auto at = [&](const char* tag) { return std::find(s.bibTags.begin(), s.bibTags.end(), tag) - s.bibTags.begin(); };
  // A missing tag gives the size of the list. With both missing the sides differ by one and the
  // check fails; a 690 at the very end with no 701 would pass, and the check for 905 as the last
  // row rules that out.
  EXPECT_EQ(at("690") + 1, at("701"));
  EXPECT_EQ("905", s.bibTags.back());
}

TEST_F(Searching, SeveralHitsAreNumberedAndAClickAfterSortingFetchesTheClickedRecord) {
  StartWithDemoRecords();
  std::vector<std::string> numbers, idsBefore, idsSorted;
  hl::Script steps;
  Search(steps, "古典文学大系. 第1")
      .Do([&](ui::Dialog& d) {
        // Numbers and IDs are noted before the sort, since the click on the column header changes
        // the order of the rows.
        numbers = Column(d.Item(IDC_HITS), 2);
        idsBefore = Column(d.Item(IDC_HITS), 1);
      })
      .ClickColumn(IDC_HITS, 3)
      .Do([&](ui::Dialog& d) { idsSorted = Column(d.Item(IDC_HITS), 1); })
      .ClickRow(IDC_HITS, 0);
  Shown s = Run(steps);
  ASSERT_EQ(11u, numbers.size());   // volumes 1 and 10 to 19
  // Hits are numbered from 1 in the order they arrived, so row 0 shows "1" and row 10 shows "11".
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(std::to_string(i + 1), numbers[i]);
  ASSERT_EQ(11u, idsSorted.size());
  EXPECT_NE(idsBefore[0], idsSorted[0]) << "the sort moved another record to the top";
  // The first record was fetched with the search; the click fetched the one
  // now on top, by its hidden ID.
  std::vector<std::string> byId = IdSearches();
  ASSERT_EQ(2u, byId.size());
  EXPECT_NE(std::string::npos, byId[0].find(idsBefore[0]));
  // The whole log line is compared, so the click has to ask for this one ID in the hit's own
  // database. A fetch by the row's old place would name idsBefore[0], which the check above proved
  // to be different.
  EXPECT_EQ("SEARCH\tBOOK\tID=\"" + idsSorted[0] + "\"", byId[1]);
  EXPECT_NE(std::string::npos, s.f035.find(idsSorted[0]));
  EXPECT_EQ(11u, s.hitIds.size()) << "the hit list stays";
  EXPECT_EQ((std::vector<std::string>{"1"}), s.authorNumbers);
  EXPECT_GBK_EQ("就绪", s.state);
  EXPECT_TRUE(s.originalOn);
}

// The hit list takes several rows: a click with Ctrl adds a row, and the
// click fetches every selected row, top to bottom.
TEST_F(Searching, AClickAddingASecondHitFetchesBothSelectedRowsInOrder) {
  StartWithDemoRecords();
  std::vector<std::string> ids;
  hl::Script steps;
  Search(steps, "古典文学大系. 第1")
      .Do([&](ui::Dialog& d) { ids = Column(d.Item(IDC_HITS), 1); })
      .ClickRow(IDC_HITS, 1)
      .CtrlClickRow(IDC_HITS, 3);
  Shown s = Run(steps);
  ASSERT_EQ(11u, ids.size());
  std::vector<std::string> byId = IdSearches();
  // Four fetches: row 0 with the search, row 1 with the plain click, then rows 1 and 3 with the
  // Ctrl click. The row already fetched is asked for again, because the click works through the
  // complete selection and not just the added row.
  ASSERT_EQ(4u, byId.size());
  EXPECT_EQ("SEARCH\tBOOK\tID=\"" + ids[1] + "\"", byId[1]);
  EXPECT_EQ("SEARCH\tBOOK\tID=\"" + ids[1] + "\"", byId[2]);
  EXPECT_EQ("SEARCH\tBOOK\tID=\"" + ids[3] + "\"", byId[3]);
  EXPECT_NE(std::string::npos, s.f035.find(ids[3])) << "the last fetched record is shown";
}

TEST_F(Searching, MoreThanAPageOfHitsPagesAndShowsTheClientsProgressInOrder) {
  StartWithDemoRecords();
  std::vector<std::string> progress;
  std::string shownByMain;
  hl::Script steps;
  steps.Do([&](ui::Dialog& d) {
    // The main dialog shows a progress text it is sent ...
    d.SendMessage(ui::WM_HOST_NOTIFY, 9999, reinterpret_cast<intptr_t>("简目"));
    shownByMain = d.GetItemText(IDC_PANE_PROGRESS);
    // ... and from here on each one is noted as well.
    d.BindMessage(ui::WM_HOST_NOTIFY, [&d, &progress](uintptr_t w, intptr_t l) -> intptr_t {
      if (w == 9999 && l != 0) {
        // The text is copied at once, as the pointer is only relied on during the message. Setting
        // the pane here keeps it showing progress, so the later check that it is cleared means
        // something.
        progress.emplace_back(reinterpret_cast<const char*>(l));
        d.Item(IDC_PANE_PROGRESS).SetText(progress.back());
      }
      return 0;
    });
  });
  Shown s = Run(Search(steps, "古典文学大系"));
  EXPECT_GBK_EQ("简目", shownByMain);
  // Joining the texts checks their number and order in one comparison. The first page brings hits
  // 1 to 20, so the one further page starts at 21, which the log shows as RETRIEVE 21; after it
  // come the full record and its single author.
  EXPECT_GBK_EQ("简目21-41|详细书目|责任者1", [&] {
    std::string joined;
    for (const auto& p : progress) joined += (joined.empty() ? "" : "|") + p;
    return joined;
  }());
  // All 24 hits have to be in the list, those of the second page numbered on from the first and
  // not from 1 again.
  ASSERT_EQ(24u, s.hitNumbers.size());
  EXPECT_EQ("24", s.hitNumbers.back());
  EXPECT_GBK_EQ("检中 [ 24 ] 记录", s.hitCount);
  std::vector<std::string> log = NiiLog();
  EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "RETRIEVE\t21"));
  EXPECT_EQ("", s.progress) << "cleared once the record is shown";
  EXPECT_EQ((std::vector<std::string>{"1"}), s.authorNumbers);
}

TEST_F(Searching, NoHitLeavesOnlyTheSearchOpen) {
  StartServers();
  hl::Script steps;
  Shown s = Run(Search(steps, "不存在的书名"));
  EXPECT_TRUE(s.hitIds.empty());
  // Not even the label row may be left when there is no record.
  EXPECT_EQ((std::vector<std::string>{}), s.bibTags);
  EXPECT_TRUE(s.authorNames.empty());
  EXPECT_GBK_EQ("检中 [ 0 ] 记录", s.hitCount);
  EXPECT_GBK_EQ("就绪", s.state);
  EXPECT_TRUE(s.boxes.empty());
  EXPECT_TRUE(s.searchOn);
  // These commands all need a record, so one of them being on is enough to fail; the search alone
  // stays open for another try.
  EXPECT_FALSE(s.originalOn || s.unionOn || s.classOn);
}

TEST_F(Searching, TooManyHitsSayHowManyAndShowNone) {
  StartWithDemoRecords();
  // The setting has to be written before the program starts in Run. The limit of 20 lies below the
  // 24 volumes that the title finds, so the count goes to the message box and the pane says 0.
  SetSetting("LimiGetNo", "20");
  hl::Script steps;
  Shown s = Run(Search(steps, "古典文学大系"));
  EXPECT_EQ((std::vector<std::string>{"操作提示: 检中记录[24]太多，请更换检索式！"}), s.boxes);
  EXPECT_TRUE(s.hitIds.empty());
  EXPECT_GBK_EQ("检中 [ 0 ] 记录", s.hitCount);
  EXPECT_TRUE(s.searchOn);
  EXPECT_FALSE(s.originalOn);
}

TEST_F(Searching, ASerialWithTwoAuthorsEachShownByItsRow) {
  StartWithDemoRecords();
  std::string first200;
  hl::Script steps;
  // The database is picked by the full text of its list entry: the name filled with blanks to 32
  // characters, then the rest. The statement and the hit row show only the name SERIAL.
  Search(steps, "图书馆学研究通讯", "SERIAL" + std::string(26, ' ') + "_SERIAL_SERIAL")
      .Do([&](ui::Dialog& d) { first200 = Heading(d); })
      .SelectTab(IDC_TAB, 1)
      .ClickRow(IDC_AUTHORS, 1);
  Shown s = Run(steps);
  EXPECT_EQ((std::vector<std::string>{"SERIAL"}), s.hitDatabases);
  EXPECT_NE(std::string::npos, s.f035.find("AD10000001"));
  EXPECT_GBK_EQ("[SERIAL] TITLEKEY=\"图书馆学研究通讯\"", s.statement);
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), s.authorNumbers);
  ASSERT_EQ(2u, s.authorNames.size());
  EXPECT_NE(std::string::npos, s.authorNames[0].find("华东图书馆学会")) << testing_support::Readable(s.authorNames[0]);
  EXPECT_NE(std::string::npos, s.authorNames[1].find("江南大学图书馆")) << testing_support::Readable(s.authorNames[1]);
  EXPECT_NE(std::string::npos, first200.find("华东图书馆学会")) << testing_support::Readable(first200);
  EXPECT_NE(std::string::npos, s.authHeading.find("江南大学图书馆")) << testing_support::Readable(s.authHeading);
}

TEST_F(Searching, EachOfThreeAuthorsShowsItsOwnAuthorityRecord) {
  StartServers();
  std::vector<std::string> headings;
  auto note = [&](ui::Dialog& d) { headings.push_back(Heading(d)); };
  hl::Script steps;
  Search(steps, "日本語の歴史").SelectTab(IDC_TAB, 1).Do(note);
  // The rows are clicked from the last to the first. Row 0 is shown already after the search, so
  // in this order each click has to change the record, and a click that did nothing would be
  // noticed.
  for (int row : {2, 1, 0}) steps.ClickRow(IDC_AUTHORS, row).Do(note);
  Shown s = Run(steps);
  EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), s.authorNumbers);
  ASSERT_EQ(3u, s.authorNames.size());
  const char* surnames[] = {"山口", "鈴木", "坂梨"};
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(std::string::npos, s.authorNames[i].find(surnames[i]))
        << testing_support::Readable(s.authorNames[i]);
  // The first is shown with the record; each click shows the row's own.
  ASSERT_EQ(4u, headings.size());
  // Each pair is a place in headings and the author expected there. Entry 0 was noted before any
  // click, entry 1 after the click on row 2, so {1, 2} expects the third author, and the last
  // click returns to the first.
  for (auto [shown, surname] : {std::pair{0, 0}, {1, 2}, {2, 1}, {3, 0}})
    EXPECT_NE(std::string::npos, headings[shown].find(surnames[surname]))
        << shown << ": " << testing_support::Readable(headings[shown]);
  // Three authors asked of NII, one by one.
  int nameSearches = 0;
  // The comparison adds 1 for a line that begins with the prefix. The total stays at 3 after three
  // clicks, so a click shows a record that is already loaded and asks NII nothing.
  for (const std::string& line : NiiLog()) nameSearches += line.rfind("SEARCH\tNAME\t", 0) == 0;
  EXPECT_EQ(3, nameSearches);
}

TEST_F(Searching, AFailedSearchGreysTheWorkUntilANewHandleIsFetched) {
  // Only the SEARCH command is made to fail, so entering the workspace and fetching handles still
  // work, and the refetch can succeed on the same server.
  StartServers("none", {}, {"--fail", "server-error", "--fail-command", "SEARCH"});
  Shown failed;
  hl::Script steps;
  // The failed state has to be copied before the refetch, which changes the pane and the commands;
  // Run's own snapshot then shows the state after it.
  Search(steps, "雪国").Do([&](ui::Dialog& d) { failed = Take(d); }).Command(ID_REFETCH_HANDLE);
  Shown s = Run(steps);
  ASSERT_EQ(1u, failed.boxes.size());
  EXPECT_EQ(0u, failed.boxes[0].rfind(std::string("系统异常 MAIN-043: 检索书目 - "), 0))
      << testing_support::Readable(failed.boxes[0]);
  EXPECT_GBK_EQ("访问失败", failed.state);
  EXPECT_NE("", failed.progress);
  // The check above that the progress text is not empty is needed for this one: searching for an
  // empty text finds it at position 0 and would always pass.
  EXPECT_NE(std::string::npos, failed.boxes[0].find(failed.progress)) << "the message stays in the pane";
  EXPECT_FALSE(failed.searchOn || failed.originalOn);
  EXPECT_TRUE(failed.hitIds.empty() && failed.bibTags.empty());
  // A new session handle opens the search again.
  EXPECT_TRUE(s.searchOn);
  EXPECT_GBK_EQ("就绪", s.state);
  // One handle was asked for on entering the workspace and one by the refetch command, so the
  // failed search itself asked for none.
  EXPECT_EQ(2, HandleRequests());
}

}  // namespace
}  // namespace e2e
