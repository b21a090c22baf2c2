// TavrinNewsRead against the stand-in: the start-up fetch into News files,
// the list, the shown text, marking read and unread, deleting, and the
// rows that must stay on the server.
#include <unistd.h>


#include "common/pieces.h"
#include "platform/clock/clock.h"
#include "platform/fs/fs.h"
#include "tests/plugin/news_messages/messages_fixture.h"
#include "tests/support/gbk_print.h"
#include "tests/unit/remote_project/loopback_server.h"

namespace {

namespace hl = ui::headless;
using testing_support::Readable;

// Drives the built read plug-in through scripted dialogs, with messages coming either from rows
// seeded on the server or from News files placed directly in the folder. The fetch writes a file
// for a row and then deletes the row; the list is built from the files, and a file's name carries
// owner, sender, send time and read time. Marking read or unread is therefore a rename. Do steps
// copy dialog state into locals, which are checked after the run together with the folder, the
// server rows and the message boxes.
constexpr const char* kOwn = "0000001";
constexpr int kList = 1001, kText = 1002, kCount = 1003;
const std::string kDone = "$QRN$C=正常退出";
const std::string kRS = "\x1E";

class NewsRead : public testing_support::MessagesTest {
 protected:
  void SetUp() override {
    MessagesTest::SetUp();
    AddUser(kOwn, "自己", "本馆", "CPYYYYYYYYYYN");
    AddUser("0000002", "王一", "甲馆", "CPYYYYYYYYYYN");
    AddUser("0000003", "李二", "乙馆", "SPYYYYYYYYYYN");
  }
  std::string Read(hl::Script script) { return Run("TavrinNewsRead", ListArgument(kOwn), std::move(script)); }
  // The fetch runs on the dialog's first timer, 100 ms after opening.
  static hl::Script Opened() { return hl::Script().Expect("CReadMessagesDialog").Wait(200); }
  // Skips the server: a file put here before the run is listed as if fetched earlier, which lets a
  // test choose its exact send and read time.
  void Place(const std::string& name, const std::string& bytes) { app.Write("News/" + name, bytes); }
};

TEST_F(NewsRead, WaitingMessagesBecomeFilesLeaveTheServerAndListNewestFirst) {
  // File names hold the time to the second, so two seeds made back to back could share one and
  // leave newest-first undecided. The clock is released again before the second seed.
  wallclock::FixNow(wallclock::Now() - 60);   // sent a minute before the next
  Seed(kOwn, "0000002", "第一行" + kRS + "second" + kRS + "third" + kRS);
  wallclock::FixNow(std::nullopt);
  Seed(kOwn, "0000003", "hello" + kRS);
  Seed("0000009", "0000002", "not mine" + kRS);
  std::vector<std::string> senders, previews, files, unitsOfSender;
  std::string count;
  std::vector<ui::Colour> colours;
  std::string answer = Read(Opened().Do([&](ui::Dialog& d) {
    senders = Column(d, kList, 0);
    previews = Column(d, kList, 2);
    files = Column(d, kList, 4);
    unitsOfSender = Column(d, kList, 5);
    count = d.GetItemText(kCount);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c <= 2; ++c) {
        // Pushed in pairs, text then background, for two rows of three columns: twelve entries,
        // with text colours at the even places.
        colours.push_back(d.Item(kList).CellAt(r, c)->textColour);
        colours.push_back(d.Item(kList).CellAt(r, c)->backColour);
      }
  }).Close());
  EXPECT_EQ(kDone, answer);
  EXPECT_EQ((std::vector<std::string>{"0000009|0000002|not mine" + kRS}), ServerRows());
  EXPECT_EQ((std::vector<std::string>{"李二", "王一"}), senders);
  EXPECT_EQ((std::vector<std::string>{"hello", "第一行"}), previews);
  EXPECT_EQ((std::vector<std::string>{"李二(乙馆)", "王一(甲馆)"}), unitsOfSender);
  EXPECT_EQ("留言[ 2 ]条", count);
  for (size_t i = 0; i < colours.size(); i += 2) {
    EXPECT_EQ(0, colours[i]);
    EXPECT_EQ(0xFFFFFF, colours[i + 1]);
  }
  // Files sorts by name, where sender 0000002 precedes 0000003, while the list puts the newer
  // message of 0000003 on top. The two orders are thus each other's reverse here.
  ASSERT_EQ(files, (std::vector<std::string>{Files("News")[1], Files("News")[0]}));
  for (const std::string& f : files) {
    // 4 for "News", 7 and 7 for the ids, 14 and 14 for the times, 4 for ".txt" make 50. The read
    // time starts at 4 + 7 + 7 + 14 = 32, and all zeros there mean unread.
    EXPECT_EQ(50u, f.size());
    EXPECT_EQ("News" + std::string(kOwn), f.substr(0, 11));
    EXPECT_EQ("00000000000000.txt", f.substr(32));
  }
  EXPECT_EQ("0000002", files[1].substr(11, 7));
  EXPECT_EQ("第一行\r\nsecond\r\nthird\r\n", app.Read("News/" + files[1]));
}

TEST_F(NewsRead, PreviewKeepsWholeCharactersAndMarksOnlyWhatIsLeftOut) {
  // The limit is 66 bytes, but a two-byte character that begins before it is taken whole. 33
  // characters from byte 0 end exactly at 66; from byte 1 the 33rd covers bytes 65 and 66, so that
  // preview keeps 67 bytes. The dots appear only when something of the line is cut, not for the
  // 66-byte line.
  struct Case {
    std::string line, preview;
  } cases[] = {
      {std::string(70, 'a'), std::string(66, 'a') + "..."},
      {std::string(66, 'b'), std::string(66, 'b')},
      {std::string(67, 'c'), std::string(66, 'c') + "..."},
      // Two-byte characters from byte 0: the one at bytes 64-65 is the last.
      {[] { std::string s; for (int i = 0; i < 40; ++i) s += "啊"; return s; }(),
       [] { std::string s; for (int i = 0; i < 33; ++i) s += "啊"; return s + "..."; }()},
      // From byte 1: the character at bytes 65-66 is taken whole.
      {[] { std::string s = "x"; for (int i = 0; i < 40; ++i) s += "颉"; return s; }(),
       [] { std::string s = "x"; for (int i = 0; i < 33; ++i) s += "颉"; return s + "..."; }()},
  };
  // Starting at 10 keeps the seconds at two digits, 10 to 14, so the names have the right length
  // and each case is newer than the one before.
  int second = 10;
  for (const Case& c : cases) Place(NewsName(kOwn, "0000002", "202601010000" + std::to_string(second++)), c.line + "\r\nrest\r\n");
  std::vector<std::string> previews;
  Read(Opened().Do([&](ui::Dialog& d) { previews = Column(d, kList, 2); }).Close());
  // Has to stop the test on a mismatch, since the loop below indexes previews by the number of
  // cases. Row 0 is the last case, hence the index counted from the end.
  ASSERT_EQ(std::size(cases), previews.size());
  for (size_t i = 0; i < std::size(cases); ++i)   // newest first
    EXPECT_GBK_EQ(cases[i].preview, previews[std::size(cases) - 1 - i]);
}

TEST_F(NewsRead, AClickShowsTheTextTwoSecondsMarkItReadAndUnreadUndoesIt) {
  std::string unread = NewsName(kOwn, "0000002", "20260102030405");
  Place(unread, "line one\r\n\r\nline two\r\n");
  std::string shown, readCell, nameAfterTick;
  // The start values differ from the expected ones, so a Do step that never ran makes the test
  // fail.
  ui::Colour greyAfterTick = 0, blackAfterUndo = -2;
  std::vector<std::string> filesAfterTick;
  // The two waits straddle the two-second mark: at 1900 ms the name must be unchanged, at 2100 ms
  // the message must be marked. Shortening the second wait below 100 ms would look before the
  // tick.
  Read(Opened()
           .ClickRow(kList, 0)
           .Do([&](ui::Dialog& d) { shown = d.GetItemText(kText); })
           .Wait(1900)
           .Do([&](ui::Dialog& d) { EXPECT_EQ(unread, d.Item(kList).CellText(0, 4)); })
           .Wait(200)
           .Do([&](ui::Dialog& d) {
             filesAfterTick = Files("News");
             readCell = d.Item(kList).CellText(0, 3);
             nameAfterTick = d.Item(kList).CellText(0, 4);
             greyAfterTick = d.Item(kList).CellAt(0, 1)->textColour;
           })
           .RightClickRow(kList, 0)
           .MenuPick(32790)
           .Do([&](ui::Dialog& d) { blackAfterUndo = d.Item(kList).CellAt(0, 2)->textColour; })
           .Close());
  // The empty line in the file is left out of the shown text, while the names of receiver and
  // sender are set around it.
  EXPECT_GBK_EQ("接收人：自己(本馆)\r\n\r\nline one\r\nline two\r\n\r\n发送人：王一(甲馆)", shown);
  ASSERT_EQ(1u, filesAfterTick.size());
  EXPECT_EQ(nameAfterTick, filesAfterTick[0]);
  // Only the read time may change; owner, sender and send time are the first 32 characters.
  EXPECT_EQ(unread.substr(0, 32), nameAfterTick.substr(0, 32));
  EXPECT_NE(unread, nameAfterTick);
  const std::string t = nameAfterTick.substr(32, 14);
  // The cell must be the read time from the file name with separators put in, as 20260102030405
  // would become 2026-01-02 03:04:05.
  EXPECT_EQ(t.substr(0, 4) + "-" + t.substr(4, 2) + "-" + t.substr(6, 2) + " " + t.substr(8, 2) + ":" +
                t.substr(10, 2) + ":" + t.substr(12, 2),
            readCell);
  EXPECT_EQ(0xB4B4B4, greyAfterTick);
  EXPECT_EQ(0, blackAfterUndo);
  // Marking unread restores the very name the file had, so the zeros are back in the read time.
  EXPECT_EQ((std::vector<std::string>{unread}), Files("News"));
}

TEST_F(NewsRead, TheTickAfterASortMarksTheMessageThatWasClicked) {
  // Newest first: B (from 0000009) above A (from 0000002); sorted by sender
  // A comes first.
  std::string a = NewsName(kOwn, "0000002", "20260101000000");
  std::string b = NewsName(kOwn, "0000009", "20260301000000");
  Place(a, "A\r\n");
  Place(b, "B\r\n");
  // A is clicked at row 1 and the sort moves it to row 0 before the tick. A tick that remembered
  // the row number instead of the message would mark B.
  Read(Opened()
           .Do([&](ui::Dialog& d) { ASSERT_EQ(a, d.Item(kList).CellText(1, 4)); })
           .ClickRow(kList, 1)
           .ClickColumn(kList, 0)
           .Do([&](ui::Dialog& d) { ASSERT_EQ(a, d.Item(kList).CellText(0, 4)); })
           .Wait(2100)
           .Close());
  // The order by name is that of the senders and does not depend on the read time, so A stays at
  // index 0 after its rename.
  auto files = Files("News");
  ASSERT_EQ(2u, files.size());
  EXPECT_NE(a, files[0]);               // A was marked read
  EXPECT_EQ(a.substr(0, 32), files[0].substr(0, 32));
  EXPECT_EQ(b, files[1]);               // B was not
}

TEST_F(NewsRead, DeleteRemovesFileAndRowAndAPendingTickMarksNothing) {
  std::string a = NewsName(kOwn, "0000002", "20260101000000");
  // Carries a read time already, and is the newer of the two, which puts A at row 1.
  std::string b = NewsName(kOwn, "0000003", "20260301000000", "20260302000000");
  Place(a, "A\r\n");
  Place(b, "B\r\n");
  std::vector<std::string> left;
  std::string text, count;
  // The wait after the delete runs past the moment the armed tick would fire. B has moved up by
  // then and must keep its name.
  Read(Opened()
           .ClickRow(kList, 1)   // A, unread: the tick is armed
           .RightClickRow(kList, 1)
           .MenuPick(32772)
           .Wait(2100)
           .Do([&](ui::Dialog& d) {
             left = Column(d, kList, 4);
             text = d.GetItemText(kText);
             count = d.GetItemText(kCount);
           })
           .Close());
  EXPECT_EQ((std::vector<std::string>{b}), left);
  EXPECT_EQ((std::vector<std::string>{b}), Files("News"));
  EXPECT_EQ("", text);
  EXPECT_EQ("留言[ 2 ]条", count);   // the count stays as loaded
}

TEST_F(NewsRead, ReadMarksAtOnceAndIsGreyedOnARowAlreadyRead) {
  std::string a = NewsName(kOwn, "0000002", "20260101000000");
  Place(a, "A\r\n");
  std::string readCell;
  // The second pick is meant to fail, as the command is greyed once the message is read. The test
  // therefore starts the script and calls the plug-in itself, then expects exactly that one
  // failure.
  hl::Start(Opened()
                .RightClickRow(kList, 0)
                .MenuPick(32787)
                .Do([&](ui::Dialog& d) { readCell = d.Item(kList).CellText(0, 3); })
                .RightClickRow(kList, 0)
                .MenuPick(32787)
                .Close());
  plugin::CallResult r = plugin::CallPlugin(testing_support::BuiltAppDir(), "TavrinNewsRead", ListArgument(kOwn));
  EXPECT_EQ(kDone, r.answer);
  // A filled read time is 19 characters long, such as 2026-01-02 03:04:05. It is there without any
  // two-second wait.
  EXPECT_EQ(19u, readCell.size());
  ASSERT_EQ(1u, hl::Failures().size());
  EXPECT_NE(std::string::npos, hl::Failures()[0].find("32787 is disabled")) << hl::Failures()[0];
  EXPECT_NE(a, Files("News")[0]);
}

TEST_F(NewsRead, AnUnknownSenderStandsAsItsIdAndASeparatorInTheTextArrivesWhole) {
  // No user file exists for 0000077. The list falls back to the id, whereas the sender line below
  // the shown text stays blank after its label.
  Seed(kOwn, "0000077", "a〓b〓c" + kRS);
  std::string sender, shown;
  Read(Opened()
           .ClickRow(kList, 0)
           .Do([&](ui::Dialog& d) {
             sender = d.Item(kList).CellText(0, 0);
             shown = d.GetItemText(kText);
           })
           .Close());
  EXPECT_EQ("0000077", sender);
  EXPECT_GBK_EQ("接收人：自己(本馆)\r\n\r\na〓b〓c\r\n\r\n发送人：", shown);
  auto files = Files("News");
  ASSERT_EQ(1u, files.size());
  EXPECT_GBK_EQ("a〓b〓c\r\n", app.Read("News/" + files[0]));
  EXPECT_TRUE(ServerRows().empty());
}

TEST_F(NewsRead, RowsThatCannotNameAFileStayOnTheServer) {
  // Seven characters long like a real id, so a check of the length alone would let it into a file
  // path. The next seed fails on length. The good row comes last to show that refused rows do not
  // stop the fetch.
  Seed(kOwn, "../../x", "path" + kRS);
  Seed(kOwn, "00002", "short" + kRS);
  Seed(kOwn, "0000002", "good" + kRS);
  Read(Opened().Close());
  EXPECT_EQ((std::vector<std::string>{kOwn + std::string("|../../x|path") + kRS, kOwn + std::string("|00002|short") + kRS}),
            ServerRows());
  auto files = Files("News");
  ASSERT_EQ(1u, files.size());
  EXPECT_EQ("0000002", files[0].substr(11, 7));
}

TEST_F(NewsRead, ServerIdsOtherThanLettersAndDigitsNeverReachARequest) {
  std::vector<std::string> bodies;
  std::mutex mutex;
  testing_support::LoopbackServer fake([&](net::Connection& c, const std::string& request) {
    {
      // The handler may run on another thread than the test, so both sides take the mutex before
      // touching bodies.
      std::lock_guard<std::mutex> lock(mutex);
      bodies.push_back(request.substr(request.find("\r\n\r\n") + 4));
    }
    // A well-formed reply whose content offers no id made of letters and digits. Had the plug-in
    // used it anyway, a second request would be recorded in bodies.
    std::string reply = "@VORMIKA@ PHP QURY IS RIGHT!\n_RIGHT_WARN_=\n*\n%2A\n \n";
    c.WriteAll("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(reply.size()) + "\r\n\r\n" + reply);
  });
  std::string argument = common::JoinPieces(
      {app.path(), "/q", "127.0.0.1", std::to_string(fake.port()), kOwn, "0", "0", ""});
  Run("TavrinNewsRead", argument, Opened().Close());
  std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(1u, bodies.size());   // the ids request alone
  EXPECT_NE(std::string::npos, bodies[0].find("ntaga=id")) << bodies[0];
  EXPECT_TRUE(Files("News").empty());
}

TEST_F(NewsRead, AFileThatCannotBeWrittenIsReportedAndItsRowStays) {
  ASSERT_TRUE(fs::RemoveFile(app.File("News")) || ::rmdir(app.File("News").c_str()) == 0);
  // A plain file holding the folder's name makes every write below News/ fail, whatever rights the
  // test runs with.
  app.Write("News", "a file where the folder should be");
  Seed(kOwn, "0000002", "kept" + kRS);
  Read(Opened().Close());
  ASSERT_EQ(1u, Boxes().size());
  const auto& box = hl::MessageBoxes()[0];
  EXPECT_EQ("系统异常 NEWR-003", box.title);
  EXPECT_NE(std::string::npos, box.text.find("News" + std::string(kOwn) + "0000002")) << Readable(box.text);
  // The row may be deleted only once its file is written; otherwise the message would be lost
  // here.
  EXPECT_EQ(1u, ServerRows().size());
}

TEST_F(NewsRead, AFailedDeleteIsReportedAndTheMessageIsStillListed) {
  server->Stop();
  server.reset();
  // Without --fail-from even the first DELETE fails. The file is written before that, so the
  // message ends up both in the folder and on the server rather than in neither.
  StartServer({"--fail", "error", "--fail-on", "DELETE:TavrinNews"});
  Seed(kOwn, "0000002", "one" + kRS);
  Seed(kOwn, "0000003", "two" + kRS);
  int rows = 0;
  Read(Opened().Do([&](ui::Dialog& d) { rows = d.Item(kList).RowCount(); }).Close());
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-003|删除留言 - 返回请求结果错误-服务器维护中"}), Boxes());
  EXPECT_EQ(1, rows);   // the first was written; no further id was taken
  EXPECT_EQ(2u, ServerRows().size());
}

TEST_F(NewsRead, WithoutTheRemoteLibraryTheListStaysEmpty) {
  // A valid file that would normally be listed: the empty list below comes from the missing
  // library, not from an empty folder.
  Place(NewsName(kOwn, "0000002", "20260101000000"), "old\r\n");
  ASSERT_EQ(0, ::unlink(app.File("Execute").c_str()));
  int rows = -1;
  Read(Opened().Do([&](ui::Dialog& d) { rows = d.Item(kList).RowCount(); }).Close());
  EXPECT_EQ((std::vector<std::string>{"系统异常 NEWR-002|TavrinRomate.dll加载失败！"}), Boxes());
  EXPECT_EQ(0, rows);
}

TEST_F(NewsRead, FilesOfOtherShapesAreNotListed) {
  std::string good = NewsName(kOwn, "0000002", "20260101000000");
  Place(good, "fine\r\n");
  // Right in length but with a letter in the send time. The next one has a six-digit sender, which
  // makes the name 49 characters instead of 50.
  Place("News" + std::string(kOwn) + "0000002" + "2026010100000x" + "00000000000000.txt", "bad time\r\n");
  Place("News" + std::string(kOwn) + "000002" + "20260101000000" + "00000000000000.txt", "short\r\n");
  Place(NewsName("0000002", "0000003", "20260101000000"), "someone else's\r\n");
  // An empty file is still listed, since the name alone decides. One second newer than the good
  // one, it stands above it.
  Place(NewsName(kOwn, "0000003", "20260101000001"), "");
  std::vector<std::string> files;
  Read(Opened().Do([&](ui::Dialog& d) { files = Column(d, kList, 4); }).Close());
  EXPECT_EQ((std::vector<std::string>{NewsName(kOwn, "0000003", "20260101000001"), good}), files);
}

TEST_F(NewsRead, ASeededMessageKeepsItsLines) {
  // One line ends in CR LF and the other in LF alone; the seeding program must turn either ending
  // into a single separator.
  ASSERT_EQ(0, standin::RunProgram(standin::ProjectServerSeedProgram(),
                                   {"--data", data.path(), "message", kOwn, "0000002", "line one\r\nline two\n"}));
  EXPECT_EQ((std::vector<std::string>{kOwn + std::string("|0000002|line one") + kRS + "line two" + kRS}), ServerRows());
  Read(Opened().Close());
  auto files = Files("News");
  ASSERT_EQ(1u, files.size());
  EXPECT_EQ("line one\r\nline two\r\n", app.Read("News/" + files[0]));
}

TEST_F(NewsRead, AFileGoneBehindTheListsBackIsReportedAndTheListReloaded) {
  std::string a = NewsName(kOwn, "0000002", "20260101000000");
  std::string b = NewsName(kOwn, "0000003", "20260301000000");
  Place(a, "A\r\n");
  Place(b, "B\r\n");
  std::vector<std::string> left;
  // The file vanishes after the list was loaded, so row 1 still shows A when the menu is picked.
  // The rename fails, and the reload from the folder leaves B alone.
  Read(Opened()
           .Do([&](ui::Dialog&) { ASSERT_TRUE(fs::RemoveFile(app.File("News/" + a))); })
           .RightClickRow(kList, 1)
           .MenuPick(32787)
           .Do([&](ui::Dialog& d) { left = Column(d, kList, 4); })
           .Close());
  EXPECT_EQ((std::vector<std::string>{"系统异常 NEWR-004|" + a + "文件改名失败！"}), Boxes());
  EXPECT_EQ((std::vector<std::string>{b}), left);
}

}  // namespace
