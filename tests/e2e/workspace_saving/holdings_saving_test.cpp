// Holdings and saving on the workspace road: the main program headless, the
// real plug-ins, the stand-in servers, a real exchange file and database.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/db.h"
#include "tests/e2e/workspace_saving/marc_dump.h"
#include "tests/e2e/workspace_saving/saving_road.h"
#include "workstation/app/main_dialog.h"
#include "workstation/core/commands.h"
#include "workstation/core/main_ids.h"
#include "workstation/workspace/record_rows.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// Runs log-in, search, holdings and saving from end to end and checks each result in several
// places: the status pane, the commands left open, the message boxes, the stored file or database
// and the servers' logs. A test seeds an account and starts the servers, then builds a script that
// runs only inside RunMain. Look steps copy the main dialog's state into Seen objects during the
// run, and the assertions read them afterwards. Settings must be in place before RunMain, since
// they take effect at a start of the program. The account's flags decide whether a save goes to
// the exchange file or to the database.
const std::string kUnion = "CPYYYYYYYYYYN";      // exchange files, production
const std::string kDatabase = "CCYYYYYYYYYYN";   // the temporary database
const std::string kTraining = "CPNYYYYYYYYYN";
const std::string kClassNumber = "I313.45";

// The cast is unchecked, so this may be called only in steps where the main dialog is in front, as
// after Expect("CMainDialog").
const MainState& StateOf(ui::Dialog& d) { return static_cast<CMainDialog&>(d).state(); }

// A copy of what the main dialog showed at one moment, needed because the dialog no longer exists
// when the assertions run.
struct Seen {
  std::string statement, mode;
  bool submit = false, save = false;
  std::vector<catalog::RecordRow> rows;
};

// The step keeps a reference, so the Seen must outlive RunMain. Declare it outside the script and
// use a separate one for each moment to be compared.
std::function<void(ui::Dialog&)> Look(Seen& seen) {
  return [&seen](ui::Dialog& d) {
    seen.statement = d.GetItemText(IDC_PANE_STATEMENT);
    seen.mode = StateOf(d).commands.mode();
    seen.submit = StateOf(d).commands.Enabled(ID_SUBMIT_HOLDINGS);
    // True only if the command state and the menu item agree that the save is open; false if
    // either one is closed.
    seen.save = StateOf(d).commands.Enabled(ID_SAVE_BIB) && d.FindMenuItem(ID_SAVE_BIB)->enabled;
    seen.rows = ShownRecords(d).bib.rows();
  };
}

// The content of the field whose field row is row, as a cataloguer's edit.
void SetRowContent(ui::Dialog& d, int row, const std::string& content) {
  // Changes the document directly, without an editor, so tests can plant content that has to be
  // caught at the save.
  RecordDocument& bib = ShownRecords(d).bib;
  bib.SetContent(bib.FieldOfRow(row), content);
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size check has to come first: with a shorter text the subtraction would wrap around and
  // compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class HoldingsSavingTest : public SavingRoadTest {
 protected:
  // Adds its steps to the caller's script and returns that same script, so calls can be chained;
  // nothing is submitted until RunMain.
  static hl::Script& Submit(hl::Script& s) {
    return s.Type(IDC_CLASS_NUMBER, kClassNumber).Command(ID_SUBMIT_HOLDINGS).Expect("CMainDialog");
  }
  using Dump = std::vector<std::vector<std::string>>;
  // The records of an exchange file as the outside reader reads them; each
  // record of the file ends in its terminator and CR LF.
  Dump ExchangeFile(const std::string& relative) {
    // MarcDumpRecords reads the file by itself and gives no view of the raw ending, so the last
    // three bytes are checked here. An empty file fails at this point.
    std::string bytes = app_.Read(relative);
    EXPECT_TRUE(EndsWith(bytes, "\x1D\r\n"));
    return MarcDumpRecords(app_.File(relative));
  }
  // Puts a fresh copy over any database an earlier call left, so record numbers start from the
  // state of the source file. Call it before RunMain.
  void UseDatabase(const std::string& source = "terlabm.mdb") {
    std::filesystem::copy_file(app_.File(source), app_.File("Storage/terlabm.mdb"),
                               std::filesystem::copy_options::overwrite_existing);
    SetSetting("SaveDBSsm", "Storage/terlabm.mdb");
  }
  // Gives each row as its id and "record|kind", in id order. If the database does not open, the
  // failure is recorded and the list is empty; a query that cannot be prepared also gives an empty
  // list.
  std::vector<std::pair<long long, std::string>> DbRows(const std::string& table) {
    std::string error;
    auto db = db::Database::Open(app_.File("Storage/terlabm.mdb"), &error);
    EXPECT_TRUE(db) << error;
    std::vector<std::pair<long long, std::string>> rows;
    if (!db) return rows;
    auto q = db->Prepare("SELECT recordid, marc_record, record_kind FROM " + table + " ORDER BY recordid");
    while (q && q->Next() == db::Statement::Step::Row) rows.push_back({q->Int(0), q->Text(1) + "|" + q->Text(2)});
    return rows;
  }
};

TEST_F(HoldingsSavingTest, AnAcceptedHoldingOpensTheSaveAndTheLogNamesIt) {
  SeedAccount(kUnion);
  StartServers({"--library", kLibrary});
  Seen loaded, held, afterTabs, saved;
  hl::Script s = LogInAndSearch(kUnion);
  s.Do(Look(loaded));
  // Leaving the tab and coming back must not close the save that the accepted holding opened.
  Submit(s).Do(Look(held)).SelectTab(IDC_TAB, 1).SelectTab(IDC_TAB, 0).Do(Look(afterTabs));
  // The save closes its own command, and the same tab round trip must not open it again.
  s.Command(ID_SAVE_BIB).Expect("CMainDialog").Do(Look(saved)).SelectTab(IDC_TAB, 1).SelectTab(IDC_TAB, 0);
  Seen tabbedAfterSave;
  s.Do(Look(tabbedAfterSave)).Close();
  RunMain(s);

  EXPECT_TRUE(loaded.submit);
  EXPECT_FALSE(loaded.save);
  EXPECT_TRUE(EndsWith(held.statement, ", 提交馆藏成功")) << held.statement;
  EXPECT_EQ("YNNY", held.mode);
  EXPECT_FALSE(held.submit);
  EXPECT_TRUE(held.save);
  EXPECT_TRUE(afterTabs.save);   // a tab switch keeps the save open
  EXPECT_FALSE(saved.save);
  EXPECT_FALSE(tabbedAfterSave.save);
  // The rows on show at the save, as a list of one record, must equal what the outside reader
  // finds in the file; a second record in the file would fail too.
  EXPECT_EQ(Dump{DumpLinesOf(saved.rows)}, ExchangeFile("Storage/jpmarcsm.iso"));
  // The holdings field closes the record with its indicators and the class number.
  ASSERT_FALSE(saved.rows.empty());
  EXPECT_EQ("905", saved.rows.back().tag);
  EXPECT_EQ("  ", saved.rows.back().indicators);
  EXPECT_EQ("@aDEMO01@d" + kClassNumber, saved.rows.back().content);
  // Record id, location, class number and target are joined by "〓"; the location and class number
  // come from the holding.
  EXPECT_EQ((std::vector<std::string>{std::string(kRecordId) + "〓书库〓" + kClassNumber + "〓ISO"}), RecordLog());
  ASSERT_FALSE(hl::MessageBoxes().empty());
  EXPECT_EQ("操作提示", hl::MessageBoxes().back().title);
  EXPECT_EQ("记录已正确保存入通讯格式文件\r\n", hl::MessageBoxes().back().text);
  bool inserted = false;
  for (const std::string& line : NiiLog()) inserted |= line.rfind("INSERT", 0) == 0;
  EXPECT_TRUE(inserted);
}

// Original cataloguing after an accepted holding: the record no longer
// carries the holding, nor does its log.
TEST_F(HoldingsSavingTest, AnOriginalSaveAfterAnAcceptedHoldingLogsNoHolding) {
  SeedAccount(kUnion);
  StartServers({"--library", kLibrary});
  Seen held;
  hl::Script s = LogInAndSearch(kUnion);
  // ID_ORIGINAL stands between the accepted holding and the save. Without it the log line would
  // carry "〓书库〓I313.45" before "〓ISO", as in the test above.
  Submit(s).Do(Look(held)).Command(ID_ORIGINAL).Command(ID_SAVE_BIB).Expect("CMainDialog").Close();
  RunMain(s);
  ASSERT_TRUE(EndsWith(held.statement, ", 提交馆藏成功")) << held.statement;
  EXPECT_EQ((std::vector<std::string>{std::string(kRecordId) + "〓ISO"}), RecordLog());
  EXPECT_EQ("记录已正确保存入通讯格式文件\r\n", hl::MessageBoxes().back().text);
}

// The save asks for waiting messages: a message sent after the log-in shows
// the sign, none leaves it hidden.
TEST_F(HoldingsSavingTest, TheSignAfterASaveShowsAWaitingMessage) {
  SeedAccount(kUnion);
  StartServers({"--library", kLibrary});
  // The order matters: both rounds share one server and its log, which holds one line after the
  // first save and two after the second.
  for (bool waiting : {false, true}) {
    SCOPED_TRACE(waiting ? "a message waits" : "no message");
    // Both start at the opposite of the expected value, so a step that never ran fails the test.
    bool before = true, after = !waiting;
    hl::Script s = LogInAndSearch(kUnion);
    s.Do([&](ui::Dialog& d) {
      before = d.Item(IDC_NEW_MESSAGE).visible();
      if (waiting) {
        // Sent only after the log-in and after before is read, so the sign can come from the save
        // alone.
        ASSERT_TRUE(Seed({"message", kVekid, "0000002", "请查收。"}));
      }
    });
    s.Command(ID_ORIGINAL).Command(ID_SAVE_BIB).Answer(ui::IDYES).Expect("CMainDialog");
    s.Do([&](ui::Dialog& d) { after = d.Item(IDC_NEW_MESSAGE).visible(); }).Close();
    RunMain(s);
    EXPECT_FALSE(before);
    EXPECT_EQ(waiting, after);
    EXPECT_EQ(waiting ? 2u : 1u, RecordLog().size());
  }
}

// With the class number taken from the 686 field, a piece separator in it
// is refused before anything is sent.
TEST_F(HoldingsSavingTest, ASeparatorInThe686ClassNumberIsRefused) {
  SeedAccount(kUnion);
  StartServers({"--library", kLibrary});
  SetSetting("NiiCValid", "1");
  Seen after;
  hl::Script s = LogInAndSearch(kUnion);
  s.Type(IDC_TAG686, "@a210◎5@28").Command(ID_SUBMIT_HOLDINGS).Expect("CMainDialog").Do(Look(after)).Close();
  RunMain(s);
  EXPECT_EQ((std::vector<std::string>{"不能提交馆藏信息！\r\n分类号中不能含有字符“◎”！"}), BoxTexts());
  EXPECT_TRUE(after.submit);
  EXPECT_FALSE(after.save);
  for (const std::string& line : NiiLog()) EXPECT_NE(0u, line.rfind("INSERT", 0)) << line;
}

TEST_F(HoldingsSavingTest, TheNiiAnswersDecideTheStatusAndTheSave) {
  struct Case {
    const char* name;
    std::vector<std::string> niiArgs;
    bool twice;                  // the record fetched again and submitted again
    // Left empty where the status text is not checked.
    std::string statementEnd;
    bool submit, save;
    // The titles of all boxes of the run, in order; an empty list means that no box may appear.
    std::vector<std::string> titles;
  } cases[] = {
      {"repeated", {"--library", kLibrary}, true, ", 重复提交馆藏", false, true, {}},
      {"another library", {"--library", "FA999999"}, false, ", 提交失败-认证与馆不符", true, false, {}},
      {"server failure", {"--library", kLibrary, "--fail", "server-error", "--fail-command", "INSERT"}, false, "", false, false,
       {"系统异常 MAIN-047"}},
  };
  SeedAccount(kUnion);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (server_) server_->Stop();
    if (nii_) nii_->Stop();
    StartServers(c.niiArgs);
    Seen seen;
    hl::Script s = LogInAndSearch(kUnion);
    Submit(s);
    if (c.twice) Submit(Search(s, "吾輩は猫である"));
    s.Do(Look(seen)).Close();
    RunMain(s);
    if (!c.statementEnd.empty()) { EXPECT_TRUE(EndsWith(seen.statement, c.statementEnd)) << seen.statement; }
    EXPECT_EQ(c.save, seen.save);
    EXPECT_EQ(c.submit, seen.submit);
    EXPECT_EQ(c.titles, BoxTitles());
    // The text must start with the name of the step that failed; what follows it is left open.
    if (!c.titles.empty()) { EXPECT_EQ(0u, hl::MessageBoxes()[0].text.rfind("提交馆藏 - ", 0)); }
  }
}

TEST_F(HoldingsSavingTest, DatabaseSavesAreNumberedAndLoggedAsDbs) {
  SeedAccount(kDatabase);
  StartServers({"--library", kLibrary});
  UseDatabase();
  Seen first, second;
  hl::Script s = LogInAndSearch(kDatabase);
  s.Command(ID_ORIGINAL).Command(ID_SAVE_BIB).Answer(ui::IDYES, "分类号").Expect("CMainDialog").Do(Look(first));
  // The first save closed the save command, so the same title is searched again to get a second
  // save.
  Search(s, "吾輩は猫である").Command(ID_ORIGINAL).Command(ID_SAVE_BIB).Answer(ui::IDYES).Expect("CMainDialog");
  s.Do(Look(second)).Close();
  RunMain(s);

  std::vector<std::string> results;
  // The class number question is a box as well, under another title, so only the result boxes are
  // kept.
  for (const auto& b : hl::MessageBoxes())
    if (b.title == "操作提示") results.push_back(b.text);
  EXPECT_EQ((std::vector<std::string>{"记录已正确保存入临时库\r记录号为: 1\r\n", "记录已正确保存入临时库\r记录号为: 2\r\n"}),
            results);
  auto rows = DbRows("Table_MARC");
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(1, rows[0].first);
  EXPECT_EQ(2, rows[1].first);
  ASSERT_TRUE(EndsWith(rows[0].second, "\x1D|cnmarc"));   // the record alone, no CR LF
  // Cuts off "|cnmarc", which DbRows appended: 7 bytes, so the text ends with the record
  // terminator. It goes into a file because MarcDumpRecords reads from one.
  app_.Write("first.iso", rows[0].second.substr(0, rows[0].second.size() - 7));
  EXPECT_EQ(Dump{DumpLinesOf(first.rows)}, MarcDumpRecords(app_.File("first.iso")));
  EXPECT_NE(std::string::npos, rows[0].second.find("920"));   // the loan field of the database user
  // The two lines are equal, since the number given by the database does not go into the log.
  EXPECT_EQ((std::vector<std::string>{std::string(kRecordId) + "〓DBS", std::string(kRecordId) + "〓DBS"}), RecordLog());
  EXPECT_FALSE(first.save);
}

TEST_F(HoldingsSavingTest, ATrainingUsersLogEndsWithT) {
  SeedAccount(kTraining);
  StartServers({"--library", kLibrary});
  hl::Script s = LogInAndSearch(kTraining);
  s.Command(ID_ORIGINAL).Command(ID_SAVE_BIB).Answer(ui::IDYES).Expect("CMainDialog").Close();
  RunMain(s);
  // The account differs from kUnion only in its third flag, N for Y; the record still goes to the
  // exchange file.
  EXPECT_EQ((std::vector<std::string>{std::string(kRecordId) + "〓ISO〓T"}), RecordLog());
}

TEST_F(HoldingsSavingTest, AnAuthorityRecordIsSavedAgainAndAgain) {
  SeedAccount(kUnion);
  StartServers({"--library", kLibrary});
  std::vector<catalog::RecordRow> authority;
  bool stillOn = false;
  hl::Script s = LogInAndSearch(kUnion);
  // Two saves without a new search between them: unlike a catalogue record, an authority record
  // keeps its save open.
  s.SelectTab(IDC_TAB, 1).Command(ID_SAVE_AUTH).Command(ID_SAVE_AUTH).Do([&](ui::Dialog& d) {
    authority = ShownRecords(d).auth.rows();
    stillOn = StateOf(d).commands.Enabled(ID_SAVE_AUTH);
  });
  RunMain(s.Close());
  // Guards the comparison below, which would say little about an empty record.
  ASSERT_GT(authority.size(), 1u);
  // The second save adds to the file rather than replacing it, so the same record is there twice.
  EXPECT_EQ((Dump{DumpLinesOf(authority), DumpLinesOf(authority)}), ExchangeFile("Storage/jpmarcgf.iso"));
  EXPECT_EQ((std::vector<std::string>{"记录已正确保存\r\n！", "记录已正确保存\r\n！"}), BoxTexts());
  EXPECT_TRUE(stillOn);
  EXPECT_TRUE(RecordLog().empty());
}

// Each save that must not store or log: its box, and nothing written.
TEST_F(HoldingsSavingTest, RefusedAndFailedSavesStoreNothing) {
  struct Case {
    const char* name;
    std::string setting, value;       // a System.txt line changed
    // Adds the steps that lead to the refusal, with the answer to the question the save asks.
    std::function<void(hl::Script&)> save;
    std::string title, textStart;
  } cases[] = {
      {"class number: No", "", "",
       [](hl::Script& s) { s.Command(ID_SAVE_BIB).Answer(ui::IDNO, "分类号"); }, "提示信息", "◆[]690字段分类号太短"},
      {"a @? mark: No", "", "",
       [](hl::Script& s) {
         // Row 14 is the 215 field, the tag named in the box texts of these cases.
         s.Do([](ui::Dialog& d) { SetRowContent(d, 14, "@a561p@?x"); })
             .Command(ID_SAVE_BIB)
             .Answer(ui::IDNO, "215");
       },
       "提示信息", "215\r\n\r\n上以字段数据内容中有[@?]符号"},
      {"the exchange file is a folder", "SaveISOsm", "Storage",
       [](hl::Script& s) { s.Command(ID_SAVE_BIB).Answer(ui::IDYES); }, "系统异常 MAIN-048",
       "文件 [Storage] 没打开，继续执行时，系统可能会出错。！"},
      {"a field over the limit", "", "",
       [](hl::Script& s) {
         // 9998 bytes of content still fit in four digits, but two indicators and the field
         // terminator bring the field to 10001, more than the four-digit length in an ISO 2709
         // directory entry can hold.
         s.Do([](ui::Dialog& d) { SetRowContent(d, 14, std::string(9998, 'x')); })
             .Command(ID_SAVE_BIB)
             .Answer(ui::IDYES);
       },
       "操作提示", "记录不能保存：字段 [215]"},
      {"a field holding a record separator", "", "",
       [](hl::Script& s) {
         // 0x1D ends a record in ISO 2709, so a reader would cut the record off in the middle of
         // this field.
         s.Do([](ui::Dialog& d) { SetRowContent(d, 14, "@a561p\x1D" "x"); })
             .Command(ID_SAVE_BIB)
             .Answer(ui::IDYES);
       },
       "操作提示", "记录不能保存：字段 [215]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the original settings, or the "Storage" set for one case would spoil the cases
    // after it. It has to come before SetSetting.
    app_.Write("Control/System.txt", testing_support::TempAppDir(true).Read("Control/System.txt"));
    // Removes a file left by an earlier case, so the Exists check speaks for this case alone;
    // remove does nothing if there is no file.
    std::filesystem::remove(app_.File("Storage/jpmarcsm.iso"));
    // One account and one pair of servers serve all cases, so the record log must still be empty
    // after the last one.
    if (!server_) {
      SeedAccount(kUnion);
      StartServers({"--library", kLibrary});
    }
    if (!c.setting.empty()) SetSetting(c.setting, c.value);
    Seen after;
    hl::Script s = LogInAndSearch(kUnion);
    // Opens the save without a holding.
    s.Command(ID_ORIGINAL);
    c.save(s);
    s.Expect("CMainDialog").Do(Look(after)).Close();
    RunMain(s);
    ASSERT_FALSE(hl::MessageBoxes().empty());
    // The last box is the one that counts: after a Yes the class number question comes before the
    // error, while after a No the question itself is the last.
    EXPECT_EQ(c.title, hl::MessageBoxes().back().title);
    EXPECT_EQ(0u, hl::MessageBoxes().back().text.rfind(c.textStart, 0)) << hl::MessageBoxes().back().text;
    EXPECT_TRUE(after.save);   // the save stays open for another try
    EXPECT_FALSE(app_.Exists("Storage/jpmarcsm.iso"));
    EXPECT_TRUE(RecordLog().empty());
  }
}

TEST_F(HoldingsSavingTest, ADatabaseWithoutItsTablesStoresNothing) {
  SeedAccount(kDatabase);
  StartServers({"--library", kLibrary});
  UseDatabase();
  app_.Write("Storage/empty.mdb", "");   // an empty file is an empty SQLite database
  // Replaces the path that UseDatabase has just set, so the save meets the database without
  // tables.
  SetSetting("SaveDBSsm", "Storage/empty.mdb");
  Seen after;
  hl::Script s = LogInAndSearch(kDatabase);
  s.Command(ID_ORIGINAL).Command(ID_SAVE_BIB).Answer(ui::IDYES).Expect("CMainDialog").Do(Look(after)).Close();
  RunMain(s);
  ASSERT_FALSE(hl::MessageBoxes().empty());
  EXPECT_EQ("系统异常 MAIN-086", hl::MessageBoxes().back().title);
  EXPECT_EQ(0u, hl::MessageBoxes().back().text.rfind("保存临时库 - ", 0)) << hl::MessageBoxes().back().text;
  EXPECT_TRUE(after.save);
  EXPECT_TRUE(RecordLog().empty());
  // The failed save must not have created tables or written anything else to the file.
  EXPECT_EQ("", app_.Read("Storage/empty.mdb"));
}

TEST_F(HoldingsSavingTest, ADatabaseLockedPastTheWaitStoresNothing) {
  SeedAccount(kDatabase);
  StartServers({"--library", kLibrary});
  UseDatabase();
  std::string error;
  auto other = db::Database::Open(app_.File("Storage/terlabm.mdb"), &error);   // another workstation's save
  ASSERT_TRUE(other) << error;
  // An exclusive SQLite transaction keeps other connections from writing, and it is held for the
  // whole run, so waiting cannot help the save.
  ASSERT_TRUE(other->Execute("BEGIN EXCLUSIVE"));
  Seen after;
  hl::Script s = LogInAndSearch(kDatabase);
  s.Command(ID_ORIGINAL).Command(ID_SAVE_BIB).Answer(ui::IDYES).Expect("CMainDialog").Do(Look(after)).Close();
  RunMain(s);
  // Must come before DbRows, whose own connection would otherwise meet the lock.
  ASSERT_TRUE(other->Execute("ROLLBACK"));
  ASSERT_FALSE(hl::MessageBoxes().empty());
  EXPECT_EQ("系统异常 MAIN-086", hl::MessageBoxes().back().title);
  EXPECT_EQ("保存临时库 - database is locked", hl::MessageBoxes().back().text);
  EXPECT_TRUE(after.save);
  EXPECT_TRUE(DbRows("Table_MARC").empty());
  EXPECT_TRUE(RecordLog().empty());
}

TEST_F(HoldingsSavingTest, AFailingLogNeverHidesTheSavedRecord) {
  SeedAccount(kUnion);
  // The failure is tied to INSERT:TavrinNiiID, so the log-in, the search and the holding still go
  // through and only the logging of the save breaks.
  StartServers({"--library", kLibrary}, {"--fail", "error", "--fail-on", "INSERT:TavrinNiiID"});
  hl::Script s = LogInAndSearch(kUnion);
  Submit(s).Command(ID_SAVE_BIB).Expect("CMainDialog").Close();
  RunMain(s);
  // The log's error comes first and the success message after it: the record was stored, and the
  // user must still be told so.
  ASSERT_EQ(2u, hl::MessageBoxes().size()) << ::testing::PrintToString(BoxTexts());
  EXPECT_EQ("系统异常 MAIN-050", hl::MessageBoxes()[0].title);
  EXPECT_EQ(0u, hl::MessageBoxes()[0].text.rfind("记载NiiID - ", 0));
  EXPECT_EQ("记录已正确保存入通讯格式文件\r\n", hl::MessageBoxes()[1].text);
  EXPECT_TRUE(app_.Exists("Storage/jpmarcsm.iso"));
}

}  // namespace
}  // namespace e2e
