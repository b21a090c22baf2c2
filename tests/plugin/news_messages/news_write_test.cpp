// TavrinNewsWrite against the stand-in: who may be written to, one row per
// ticked receiver, the refused texts, and a failure part way.
#include <unistd.h>

#include <cstdio>

#include "common/pieces.h"
#include "tests/plugin/news_messages/messages_fixture.h"
#include "tests/support/gbk_print.h"

namespace {

namespace hl = ui::headless;

// Sends messages through the built write plug-in by scripted dialogs and checks the rows that
// reach the server. SetUp provides users of four types; a test opens the dialog as one of them
// through Write, ticks lines by position, types a text and clicks send. Positions depend on who is
// writing, because the list leaves out the writer and everyone that type may not write to. Results
// are read from the message boxes and from ServerRows after the dialog has closed.
constexpr int kSend = 1001, kReceivers = 1002, kText = 1003;
const std::string kDone = "$QRN$C=正常退出";
// Has two uses here: it parts the visible text of a receiver line from the id behind it, and it
// ends each line of a stored message.
const std::string kRS = "\x1E";

class NewsWrite : public testing_support::MessagesTest {
 protected:
  void SetUp() override {
    MessagesTest::SetUp();
    // The first flag letter is the user's type. Names and units are chosen so that sorting by id,
    // by name and by unit gives three different orders; changing one breaks the sorting test.
    AddUser("0000001", "自己", "本馆", "CPYYYYYYYYYYN");
    AddUser("0000002", "赵", "丙馆", "CPYYYYYYYYYYN");
    AddUser("0000003", "钱", "乙馆", "SPYYYYYYYYYYN");
    AddUser("0000004", "孙", "甲馆", "PPYYYYYYYYYYN");
    AddUser("0000005", "李", "丁馆", "LPYYYYYYYYYYN");
    AddUser("0000006", "周", "戊馆", "CPYYYYYYYYYYN");
  }
  std::string Write(const std::string& own, const std::string& flags, hl::Script script) {
    return Run("TavrinNewsWrite", WriteArgument(own, flags), std::move(script));
  }
  static hl::Script Opened() { return hl::Script().Expect("CSendMessageDialog"); }
  // The receiver lines' ids, top to bottom.
  static std::vector<std::string> Ids(ui::Dialog& d) {
    std::vector<std::string> ids;
    // Field 1 is what follows the first separator, counting from 0. That is the id only while name
    // and unit hold no separator themselves.
    for (const std::string& line : d.Item(kReceivers).items()) ids.push_back(common::GetCharField(line, 0x1E, 1));
    return ids;
  }
};

TEST_F(NewsWrite, EachTypeSeesWhomItMay) {
  struct Case {
    // Type C gets the C and S users, S gets everyone else, and P gets only S. The writer is
    // missing from the list each time.
    std::string own, flags;
    std::vector<std::string> ids;
  } cases[] = {
      {"0000001", "CPYYYYYYYYYYN", {"0000002", "0000003", "0000006"}},
      {"0000003", "SPYYYYYYYYYYN", {"0000001", "0000002", "0000004", "0000005", "0000006"}},
      {"0000004", "PPYYYYYYYYYYN", {"0000003"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ids, lines;
    Write(c.own, c.flags, Opened().Do([&](ui::Dialog& d) {
      ids = Ids(d);
      lines = d.Item(kReceivers).items();
    }).Close());
    EXPECT_EQ(c.ids, ids) << c.own;
    if (c.own == "0000001") {
      char expected[64];
      // The widths count bytes: the name with its type takes 5 in GBK and is padded to 10, the
      // unit takes 4 and is padded to 30. The id thus follows 40 bytes and the separator.
      std::snprintf(expected, sizeof expected, "%-10s%-30s", "钱(S)", "乙馆");
      EXPECT_GBK_EQ(std::string(expected) + kRS + "0000003", lines[1]);
    }
  }
}

TEST_F(NewsWrite, ThreeTickedReceiversOfATwoLineTextGetOneRowEach) {
  // For this writer the lines are 0000001, 0000002, 0000004, 0000005 and 0000006, so ticks at 0, 2
  // and 4 mean the first, third and fifth of them.
  std::string answer = Write("0000003", "SPYYYYYYYYYYN",
                             Opened()
                                 .CheckListItem(kReceivers, 0)
                                 .CheckListItem(kReceivers, 2)
                                 .CheckListItem(kReceivers, 4)
                                 .Type(kText, "第一行\r\nline two")
                                 .Click(kSend)
                                 .Do([&](ui::Dialog& d) {
                                   EXPECT_TRUE(d.Item(kReceivers).ItemChecked(0));   // ticks stay
                                   EXPECT_EQ("第一行\r\nline two", d.GetItemText(kText));
                                 })
                                 .Close());
  EXPECT_EQ(kDone, answer);
  EXPECT_EQ((std::vector<std::string>{"操作提示|发送完毕！"}), Boxes());
  // The typed text has no line end after its second line, yet the stored content closes with a
  // separator.
  const std::string content = "第一行" + kRS + "line two" + kRS;
  EXPECT_EQ((std::vector<std::string>{"0000001|0000003|" + content, "0000004|0000003|" + content,
                                      "0000006|0000003|" + content}),
            ServerRows());
}

// The receiver's vekid is the row's own, whatever RS its name or unit holds.
TEST_F(NewsWrite, AnRsInANameOrUnitNeverRedirectsTheMessage) {
  // Taking the text after the first separator as the id would send this message to 0000005, and
  // the next user's to 0000002. Both are real users, so a wrong receiver would show up in the
  // server rows.
  AddUser("0000007", "AB" + kRS + "0000005", "庚馆", "CPYYYYYYYYYYN");
  AddUser("0000008", "吴", "辛" + kRS + "0000002", "CPYYYYYYYYYYN");
  size_t lines = 0;
  Write("0000001", "CPYYYYYYYYYYN",
        Opened()
            .Do([&](ui::Dialog& d) { lines = d.Item(kReceivers).ItemCount(); })
            .CheckListItem(kReceivers, 3)
            .CheckListItem(kReceivers, 4)
            .Type(kText, "hi")
            .Click(kSend)
            .Close());
  ASSERT_EQ(5u, lines);   // 0000002, 0000003, 0000006, 0000007, 0000008
  EXPECT_EQ((std::vector<std::string>{"操作提示|发送完毕！"}), Boxes());
  EXPECT_EQ((std::vector<std::string>{"0000007|0000001|hi" + kRS, "0000008|0000001|hi" + kRS}), ServerRows());
}

TEST_F(NewsWrite, SortingRebuildsTheListInItsOrderAndClearsTheTicks) {
  std::vector<std::string> byName, byUnit, byVekid;
  int tickedAll = 0, tickedAfterSort = -1;
  // Counts ticked lines by adding up the booleans, so it works for any length of list.
  auto ticks = [](ui::Dialog& d) {
    int n = 0;
    for (int i = 0; i < d.Item(kReceivers).ItemCount(); ++i) n += d.Item(kReceivers).ItemChecked(i);
    return n;
  };
  // Button 1005 ticks every line; 1009, 1010 and 1008 sort by name, unit and id. The ticks are
  // counted before and after the first sort.
  Write("0000003", "SPYYYYYYYYYYN",
        Opened()
            .Click(1005)
            .Do([&](ui::Dialog& d) { tickedAll = ticks(d); })
            .Click(1009)
            .Do([&](ui::Dialog& d) {
              byName = Ids(d);
              tickedAfterSort = ticks(d);
            })
            .Click(1010)
            .Do([&](ui::Dialog& d) { byUnit = Ids(d); })
            .Click(1008)
            .Do([&](ui::Dialog& d) { byVekid = Ids(d); })
            .Close());
  EXPECT_EQ(5, tickedAll);
  // Sorting moves receivers to other positions, so ticks kept by position would point at different
  // people.
  EXPECT_EQ(0, tickedAfterSort);
  // GBK order of the names 李 孙 赵 周 自 and of the units 本 丙 丁 甲 戊.
  EXPECT_EQ((std::vector<std::string>{"0000005", "0000004", "0000002", "0000006", "0000001"}), byName);
  EXPECT_EQ((std::vector<std::string>{"0000001", "0000002", "0000005", "0000004", "0000006"}), byUnit);
  EXPECT_EQ((std::vector<std::string>{"0000001", "0000002", "0000004", "0000005", "0000006"}), byVekid);
}

TEST_F(NewsWrite, RefusedTextsSendNothingAndAFalseSeparatorIsSent) {
  struct Case {
    std::string text, box;
  } cases[] = {
      {"", "操作提示|没有留言内容，不能发送！"},
      {"a◎b", "操作提示|留言内容不能使用符号“◎”，建议替换为“●”！"},
      {"x_ERROR_WARN_=y", "操作提示|留言内容不能包含“_ERROR_WARN_=”！"},
      {"啊颉", "操作提示|发送完毕！"},   // its bytes hold those of "◎" across two characters
  };
  // A receiver is ticked in each case, so a refusal can only come from the text. The last case
  // passes only if the forbidden sign is searched by whole characters rather than by bytes.
  for (const Case& c : cases) {
    Write("0000001", "CPYYYYYYYYYYN",
          Opened().CheckListItem(kReceivers, 0).Type(kText, c.text).Click(kSend).Close());
    // Comparing with a single entry relies on each run starting without the boxes of the run
    // before.
    EXPECT_EQ((std::vector<std::string>{c.box}), Boxes()) << testing_support::Readable(c.text);
  }
  // Four runs leave one row, so the three refused texts never reached the server.
  EXPECT_EQ((std::vector<std::string>{"0000002|0000001|啊颉" + kRS}), ServerRows());
  // The opposite case: an acceptable text, but nobody ticked.
  Write("0000001", "CPYYYYYYYYYYN", Opened().Type(kText, "t").Click(kSend).Close());
  EXPECT_EQ((std::vector<std::string>{"操作提示|没有选中接收人，不能发送！"}), Boxes());
}

TEST_F(NewsWrite, AFailureAtTheSecondOfThreeReceiversStopsThere) {
  server->Stop();
  server.reset();
  // The first INSERT passes and the second fails. Of the receivers 0000002, 0000003 and 0000006
  // only the first gets a row; it is not taken back, the third is not tried, and no box claims
  // that sending was completed.
  StartServer({"--fail", "error", "--fail-on", "INSERT:TavrinNews", "--fail-from", "2"});
  Write("0000001", "CPYYYYYYYYYYN",
        Opened().Click(1005).Type(kText, "hi").Click(kSend).Close());
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-003|发送留言 - 返回请求结果错误-服务器维护中"}), Boxes());
  EXPECT_EQ((std::vector<std::string>{"0000002|0000001|hi" + kRS}), ServerRows());
}

TEST_F(NewsWrite, WithoutTheRemoteLibraryNothingIsSent) {
  ASSERT_EQ(0, ::unlink(app.File("Execute").c_str()));
  // The dialog still opens and its lines can be ticked without the library; the failure is
  // reported once, not per receiver.
  Write("0000001", "CPYYYYYYYYYYN", Opened().Click(1005).Type(kText, "hi").Click(kSend).Close());
  EXPECT_EQ((std::vector<std::string>{"系统异常 NEWW-001|TavrinRomate.dll加载失败！"}), Boxes());
  EXPECT_TRUE(ServerRows().empty());
}

TEST_F(NewsWrite, EveryMessageDialogTakesItsOwnLayoutSection) {
  std::string port = std::to_string(server->port());
  struct Case {
    std::string plugin, argument;
    // Read and Check have the same width, so only the width of column 2, 388 against 633, tells
    // their sections apart.
    int width, listColumn2;
  } cases[] = {
      {"TavrinNewsRead", common::JoinPieces({app.path(), "/q", "127.0.0.1", port, "0000001", "2", "0", ""}), 1032, 388},
      {"TavrinNewsCheck", common::JoinPieces({app.path(), "/q", "127.0.0.1", port, "0000001", "2", "0", ""}), 1032, 633},
      {"TavrinNewsWrite", common::JoinPieces({app.path(), "/q", "127.0.0.1", port, "0000001", "", "C", "2", "0"}), 768, -1},
      {"TavrinAddress", common::JoinPieces({app.path(), "0000001", "C", "2", "0"}), 840, 343},
  };
  for (const Case& c : cases) {
    int width = 0, column2 = -1, font = 0;
    Run(c.plugin, c.argument, hl::Script().Do([&](ui::Dialog& d) {
      width = d.rect().width;
      // The kind is checked because id 1001 is the send button in the write dialog, which has no
      // columns. There column2 stays at -1, the value its case expects.
      if (d.Has(1001) && d.Item(1001).kind() == ui::Kind::ListView) column2 = d.Item(1001).columns()[2].width;
      font = d.Item(ui::IDCANCEL).font()->pixelHeight;
    }).Close());
    EXPECT_EQ(c.width, width) << c.plugin;
    EXPECT_EQ(c.listColumn2, column2) << c.plugin;
    EXPECT_EQ(16, font) << c.plugin;
    EXPECT_TRUE(Boxes().empty()) << c.plugin;
  }
}

}  // namespace
