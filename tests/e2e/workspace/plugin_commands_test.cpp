// The workspace's plug-in commands against a recording plug-in installed
// under each name: the exact argument of each, the failure answers, a
// missing export, a missing library, and the message sign.
#include <cstdlib>
#include <fstream>

#include "tests/e2e/workspace/workspace_fixture.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// One row ties a command to the plug-in it opens and to what the user sees when that goes wrong.
// loadCode is the title code when the library cannot be loaded, answerCode the one when the answer
// is a failure, and operation the text put before the failure's message.
struct PluginCase {
  int command;
  const char* plugin;
  const char* loadCode;
  const char* operation;
  const char* answerCode;
};
// AllSix sends the commands in this order, and the tests build their expected titles and texts by
// walking the same table, so the order of the rows is the order of the message boxes. A new row
// also needs its argument written out in EachCommandSendsItsArgument and the count of 6 raised.
const PluginCase kCommands[] = {
    {ID_ADDRESS_BOOK, "TavrinAddress", "MAIN-025", "查阅通讯录 - ", "MAIN-026"},
    {ID_READ_MESSAGES, "TavrinNewsRead", "MAIN-027", "阅读留言 - ", "MAIN-028"},
    {ID_SEND_MESSAGE, "TavrinNewsWrite", "MAIN-029", "发送留言 - ", "MAIN-030"},
    {ID_SENT_MESSAGES, "TavrinNewsCheck", "MAIN-038", "检测未阅读留言 - ", "MAIN-039"},
    {ID_ACCOUNT, "TavrinUser", "MAIN-033", "修改用户信息 - ", "MAIN-034"},
    {ID_SETTINGS, "TavrinSystem", "MAIN-035", "系统设置 - ", "MAIN-036"},
};

class PluginCommandsTest : public WorkspaceTest {
 protected:
  // The base set-up comes first because app_ supplies the path of the log. The recorder reads both
  // variables at the moment it is called, so a test may change the answer between runs.
  void SetUp() override {
    WorkspaceTest::SetUp();
    log_ = app_.File("server-data/recorder.log");
    setenv("TAVRIN_RECORDER_LOG", log_.c_str(), 1);
    unsetenv("TAVRIN_RECORDER_ANSWER");
  }
  // The environment belongs to the whole process, so a variable left set here would reach the next
  // test.
  void TearDown() override {
    unsetenv("TAVRIN_RECORDER_LOG");
    unsetenv("TAVRIN_RECORDER_ANSWER");
    WorkspaceTest::TearDown();
  }
  // OwnExecute must come before InstallAs: it gives the test an Execute folder of its own, in
  // which six entries are then replaced by copies of the recorder.
  void InstallRecorder() {
    OwnExecute({});
    for (const PluginCase& c : kCommands) InstallAs(RECORDER_PLUGIN, c.plugin);
  }
  // A log that cannot be read, as when no plug-in was called, counts as an empty list of calls.
  std::vector<std::string> Recorded() const {
    auto lines = fs::ReadLines(log_);
    return lines ? *lines : std::vector<std::string>{};
  }
  static hl::Script AllSix(hl::Script script) {
    for (const PluginCase& c : kCommands) script.Command(c.command);
    return script;
  }
  std::string log_;
};

TEST_F(PluginCommandsTest, EachCommandSendsItsArgument) {
  SeedAccount();
  StartServers();
  InstallRecorder();
  RunMain(AllSix(Login()).Command(32006).Command(32007).Close());
  const std::string dir = app_.path();
  // The pieces shared by five of the six arguments. It ends with the separator, so the user's
  // number follows directly: TavrinNewsRead gets folder, server path, host, port, 0000007, 1 and
  // 0, seven pieces in all.
  const std::string frame = dir + "◎/tavrin/server.php◎127.0.0.1◎" + projectPort_ + "◎";
  const std::string level = "◎1◎0";   // ScreenSiz of the delivered settings, tooltips off
  // The calls are compared in order, and the part before the tab is the name of the export that
  // ran. TavrinAddress is the one that gets no server pieces.
  EXPECT_EQ((std::vector<std::string>{
                "TavrinAddress\t" + dir + "◎0000007◎" + kFullRights + level,
                "TavrinNewsRead\t" + frame + "0000007" + level,
                "TavrinNewsWrite\t" + frame + "0000007◎王小明(某某大学图书馆)◎" + kFullRights + level,
                "TavrinNewsCheck\t" + frame + "0000007" + level,
                "TavrinUser\t" + frame + "0000007" + level,
                "TavrinSystem\t" + frame + "0000007◎书库/阅览室◎" + kFullRights + level,
                // The two tool buttons run the same commands.
                "TavrinNewsRead\t" + frame + "0000007" + level,
                "TavrinNewsWrite\t" + frame + "0000007◎王小明(某某大学图书馆)◎" + kFullRights + level,
            }),
            Recorded());
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(PluginCommandsTest, AFailedAnswerShowsTheOperationAndMessageUnderItsCode) {
  SeedAccount();
  ASSERT_TRUE(Seed({"message", "0000007", "0000009", "你好"}));
  StartServers();
  InstallRecorder();
  // The marker "$QRN$W=" is cut off before the message is shown: the boxes are expected to hold
  // just the text behind it.
  setenv("TAVRIN_RECORDER_ANSWER", "$QRN$W=服务器拒绝", 1);
  bool signAfter = false;
  RunMain(AllSix(Login()).Close(), [&](CMainDialog& d) { signAfter = d.Item(IDC_NEW_MESSAGE).visible(); });
  std::vector<std::string> titles, texts;
  // For the address book this gives the title "系统异常 MAIN-026" and the text "查阅通讯录 - 服务器拒绝".
  for (const PluginCase& c : kCommands) {
    titles.push_back(std::string("系统异常 ") + c.answerCode);
    texts.push_back(std::string(c.operation) + "服务器拒绝");
  }
  EXPECT_EQ(titles, BoxTitles());
  EXPECT_EQ(texts, BoxTexts());
  EXPECT_TRUE(signAfter) << "a failed reading keeps the sign";
  // A failure does not stop the commands after it; the six plug-ins are still called.
  EXPECT_EQ(6u, Recorded().size());
}

TEST_F(PluginCommandsTest, ASuccessfulReadingHidesTheSignAndOtherCommandsLeaveIt) {
  SeedAccount();
  ASSERT_TRUE(Seed({"message", "0000007", "0000009", "你好"}));
  StartServers();
  InstallRecorder();
  // The flags start at the opposite of what is expected, so a script step that did not run fails
  // the test.
  bool before = false, afterOthers = false, afterReading = true;
  RunMain(Login()
              .Do([&](ui::Dialog& d) { before = d.Item(IDC_NEW_MESSAGE).visible(); })
              .Command(ID_SEND_MESSAGE)
              .Command(ID_SENT_MESSAGES)
              .Do([&](ui::Dialog& d) { afterOthers = d.Item(IDC_NEW_MESSAGE).visible(); })
              .Command(32006)
              .Do([&](ui::Dialog& d) { afterReading = d.Item(IDC_NEW_MESSAGE).visible(); })
              .Close());
  EXPECT_TRUE(before);
  EXPECT_TRUE(afterOthers);
  EXPECT_FALSE(afterReading);
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(PluginCommandsTest, AnswersThatAreNotFailuresAreNotExamined) {
  SeedAccount();
  StartServers();
  InstallRecorder();
  // Behind the marker "$QRN$C=" the text does not matter: neither words nor bare line breaks bring
  // up a box.
  for (const char* answer : {"$QRN$C=放弃", "$QRN$C=\n\n", "$QRN$C=正常退出"}) {
    setenv("TAVRIN_RECORDER_ANSWER", answer, 1);
    RunMain(AllSix(Login()).Close());
    EXPECT_EQ(std::vector<std::string>{}, BoxTexts()) << answer;
  }
  // An answer without a marker is a failure whose message is the whole text.
  setenv("TAVRIN_RECORDER_ANSWER", "乱码", 1);
  RunMain(Login().Command(ID_ACCOUNT).Close());
  EXPECT_EQ(std::vector<std::string>{"修改用户信息 - 乱码"}, BoxTexts());
}

TEST_F(PluginCommandsTest, ALibraryWithoutTheExportIsPassedOverSilently) {
  SeedAccount();
  ASSERT_TRUE(Seed({"message", "0000007", "0000009", "你好"}));
  StartServers();
  OwnExecute({});
  // A real plug-in whose one export has another name.
  std::string other = testing_support::BuiltAppDir() + "/Execute/TavrinStatis.dll";
  for (const PluginCase& c : kCommands) InstallAs(other, c.plugin);
  bool sign = false;
  // The file loads but offers no function of the wanted name. Since no reading took place, the
  // sign has to stay lit.
  RunMain(AllSix(Login()).Close(), [&](CMainDialog& d) { sign = d.Item(IDC_NEW_MESSAGE).visible(); });
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
  EXPECT_TRUE(sign);
}

TEST_F(PluginCommandsTest, AMissingLibraryShowsItsLoadFailureAndNothingElseChanges) {
  SeedAccount();
  ASSERT_TRUE(Seed({"message", "0000007", "0000009", "你好"}));
  StartServers();
  std::vector<std::string> names;
  for (const PluginCase& c : kCommands) names.push_back(c.plugin);
  // The names go in without an extension; OwnExecute adds ".dll" when it compares them with the
  // files.
  OwnExecute(names);
  bool sign = false;
  std::string caption;
  // The title is taken right after the login and compared once the six failed loads are over.
  RunMain(AllSix(Login().Do([&](ui::Dialog& d) { caption = d.caption(); })).Close(), [&](CMainDialog& d) {
    sign = d.Item(IDC_NEW_MESSAGE).visible();
    EXPECT_EQ(caption, d.caption());
    EXPECT_TRUE(d.FindMenuItem(ID_READ_MESSAGES)->enabled);
  });
  std::vector<std::string> titles, texts;
  for (const PluginCase& c : kCommands) {
    titles.push_back(std::string("系统异常 ") + c.loadCode);
    texts.push_back(std::string(c.plugin) + ".dll加载失败！");
  }
  EXPECT_EQ(titles, BoxTitles());
  EXPECT_EQ(texts, BoxTexts());
  EXPECT_TRUE(sign);
}

TEST_F(PluginCommandsTest, ALoginFieldHoldingThePieceSeparatorCallsNothing) {
  // The display name itself contains "◎", which would split one piece of an argument into two.
  SeedAccount(kFullRights, "书库/阅览室", "王◎小明");
  StartServers();
  InstallRecorder();
  RunMain(Login().Command(ID_SEND_MESSAGE).Command(ID_ACCOUNT).Close());
  // The refusal is reported under the answer code of the send command although its plug-in was not
  // called. The assertion stops the test here because the next line reads the first box.
  ASSERT_EQ(std::vector<std::string>{"系统异常 MAIN-030"}, BoxTitles());
  // rfind with position 0 tests the beginning of the text only, so the reason behind the prefix is
  // left open.
  EXPECT_EQ(0u, BoxTexts()[0].rfind("发送留言 - ", 0)) << BoxTexts()[0];
  // The account command does not carry the name and is called.
  ASSERT_EQ(1u, Recorded().size());
  EXPECT_EQ(0u, Recorded()[0].rfind("TavrinUser\t", 0));
}

TEST_F(PluginCommandsTest, CommandsWithoutTheirRightAreGreyAndTheStatisticsCommandOpensNothing) {
  // With these rights the six plug-in commands are expected to be grey; the second user below has
  // the rights for the statistics command.
  SeedAccount("SPYYYYYNNNNNNN");
  StartServers();
  InstallRecorder();
  RunMain(Login()
              .Do([](ui::Dialog& d) {
                for (const PluginCase& c : kCommands) EXPECT_FALSE(d.FindMenuItem(c.command)->enabled) << c.command;
              })
              .Close());
  SeedUser("stat", "SPYYYYYYYYYYYN", "0000031");
  RunMain(Login("stat").Command(ID_STATISTICS).Close());
  // The recorder appends to one log, so an empty log covers both runs.
  EXPECT_TRUE(Recorded().empty());
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

}  // namespace
}  // namespace e2e
