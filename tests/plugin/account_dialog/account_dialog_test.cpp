// TavrinUser as the main program loads it, against the stand-in project
// server: the checks, what a save sends and what it leaves in the own file.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/file_stamps.h"
#include "common/pieces.h"
#include "common/two_letter.h"
#include "common/user_rows.h"
#include "platform/plugin/plugin.h"
#include "platform/ui/headless/script.h"
#include "common/contracts/form_bodies.h"
#include "tests/plugin/remote_project/standin_fixture.h"
#include "tests/support/gbk_print.h"
#include "tests/unit/remote_project/loopback_server.h"

namespace {

namespace hl = ui::headless;
using testing_support::Readable;

// The vekid of the account under test. It is passed to the plug-in as the user's own, and it names
// the local file User/UserA000007.txt.
constexpr const char* kOwn = "A000007";

// The 15 content fields of an account.
struct Account {
  std::string password = "pw123", niiCode = "JP01", niiUser = "niiu", niiPassword = "niip",
              flags = "PPYYNNNNNNYNN", created = "20200101", stop = "20241231", locations = "总馆/分馆",
              name = "王五", unitFull = "某某大学图书馆", unitShort = "某大", address = "北京", telephone = "111",
              email = "w@x.cn", vekid = kOwn;
  // The order is that of the content column. In a whole row the username stands before it, so each
  // field moves up by one: flags are at 4 here and at 5 in the row that the kRow constants index.
  std::vector<std::string> Fields() const {
    return {password, niiCode, niiUser, niiPassword, flags, created, stop, locations,
            name, unitFull, unitShort, address, telephone, email, vekid};
  }
  std::string Content() const { return common::JoinPieces(Fields(), common::kColumnSep); }
};

// Each test sets up a server row and a local file, plays a script through Run, then compares the
// plug-in's answer, the message boxes, the server's rows, the User stamp and the local file.
class AccountTest : public testing_support::ProjectServerTest {
 protected:
  void SetUp() override {
    std::ifstream in(testing_support::BuiltAppDir() + "/Control/Screen.CFG", std::ios::binary);
    std::ostringstream layout;
    layout << in.rdbuf();
    app.Write("Control/Screen.CFG", layout.str());
    StartServer();
    // A fixed old stamp lets the tests see whether a save renewed it: unchanged means that nothing
    // was announced as saved.
    ASSERT_TRUE(Tables().PutStamp("User", "20200101000000").ok);
  }

  void ServerHas(const std::string& user, const Account& a) {
    ASSERT_TRUE(Tables().Insert(requests::kUserTable, {{"username", user}, {"content", a.Content()}}).ok);
  }
  // Writes a whole row, username, content and writetime, while ServerHas gives the server just the
  // name and the content.
  void LocalHas(const std::string& user, const Account& a) {
    ASSERT_TRUE(common::WriteUserFile(app.path(), common::JoinPieces({user, a.Content(), "2024-05-06 07:08:09"},
                                                                     common::kColumnSep)));
  }
  // Both sides agree: the usual start.
  void Both(const std::string& user, const Account& a) {
    ServerHas(user, a);
    LocalHas(user, a);
  }

  // Against the stand-in, or against another peer's port.
  std::string Run(hl::Script script, uint16_t port = 0) {
    // The script has to be in place before the call, because the dialog opens and closes inside
    // CallPlugin.
    hl::Start(std::move(script));
    // The pieces are read by position: the fifth is the own vekid and the seventh the tooltip
    // switch, off here with "0". The test of the switch makes its own call for that reason.
    auto r = plugin::CallPlugin(testing_support::BuiltAppDir(), "TavrinUser",
                                common::JoinPieces({app.path(), "/tavrin/query.php", "127.0.0.1",
                                                    std::to_string(port ? port : server->port()), kOwn, "0", "0",
                                                    ""}));
    EXPECT_EQ(plugin::Status::Ok, r.status) << r.detail;
    EXPECT_TRUE(hl::Failures().empty()) << hl::LastFailure();
    // Steps left over mean that the dialog closed sooner than the script expected, for instance
    // when a refused OK closed it.
    EXPECT_TRUE(hl::PendingSteps().empty());
    return r.answer;
  }

  // username〓content〓writetime of every server row of the name.
  std::vector<std::string> ServerRows(const std::string& user) {
    auto a = Tables().Select(requests::kUserTable, {"username", "content", "writetime"}, "username", user, 0, -1);
    EXPECT_TRUE(a.ok);
    return a.rows;
  }
  // The content column of the one row of the name.
  std::string ServerContent(const std::string& user) {
    // A missing or doubled row is recorded as a failure, and an empty text is returned for no row,
    // so the caller's comparison still runs without reading past the end.
    auto a = Tables().Select(requests::kUserTable, {"content"}, "username", user, 0, -1);
    EXPECT_EQ(1u, a.rows.size()) << user;
    return a.rows.empty() ? "" : a.rows[0];
  }
  std::string ServerField(const std::string& user, int rowField) {
    auto rows = ServerRows(user);
    EXPECT_EQ(1u, rows.size()) << user;
    return rows.empty() ? "" : common::PieceOr(rows[0], common::kColumnSep, rowField);
  }
  std::string UserStamp() {
    auto a = Tables().Select(requests::kVersTable, {"content"}, "type", "User", 0, -1);
    return a.rows.empty() ? "" : a.rows[0];
  }
  // An unreadable file gives an empty text, which then fails the caller's comparison.
  std::string OwnFileRow() {
    return common::ReadUserFile(app.path(), common::UserFilePath(app.path(), kOwn), true).value_or("");
  }
  // Title and text are joined with a colon, so one comparison covers the wording, the number and
  // the order of the boxes.
  std::vector<std::string> Titles() {
    std::vector<std::string> t;
    for (const auto& b : hl::MessageBoxes()) t.push_back(b.title + ":" + b.text);
    return t;
  }
};

TEST_F(AccountTest, OpenAndCloseChangesNothing) {
  Both("wang", Account());
  // Starts as true, so the check below fails if the first step never runs. That step overwrites it
  // and the second ORs its reading in: it ends false only when Save was off both times.
  bool enabled = true;
  std::string shown, telephone;
  int ticked = 0;
  hl::Script s;
  s.Expect("管理用户").Do([&](ui::Dialog& d) {
    enabled = d.Item(ui::IDOK).enabled();
    shown = d.GetItemText(1003);
    telephone = d.GetItemText(1017);
    for (int i = 0; i < d.Item(1023).ItemCount(); ++i) ticked += d.Item(1023).ItemChecked(i);
  });
  // Changed and changed back: Save is off again.
  s.Type(1015, "上海").Type(1015, "北京").Do([&](ui::Dialog& d) { enabled = enabled || d.Item(ui::IDOK).enabled(); });
  s.Click(ui::IDCANCEL);
  // This answer means that nothing was saved. A saved field answers 修改用户信息 and a saved new name
  // 修改用户名.
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  EXPECT_FALSE(enabled);
  EXPECT_EQ("wang", shown);
  EXPECT_EQ("111", telephone);
  EXPECT_EQ(2, ticked);   // positions 3 and 10 of "PPYYNNNNNNYNN"
  EXPECT_TRUE(hl::MessageBoxes().empty());
  EXPECT_EQ("20200101000000", UserStamp());
}

TEST_F(AccountTest, TheChecksRefuseBeforeAnythingIsSent) {
  struct Case {
    // Control id and text, typed in this order before OK is clicked.
    std::vector<std::pair<int, std::string>> typed;
    std::string message;
  };
  const std::string badText = "姓名、通讯地址、电话和E-Mail中不能使用“〓”或“_ERROR_WARN_=”！";
  const Case cases[] = {
      {{{1003, ""}}, "用户名不能为空！"},
      {{{1003, "ab"}}, "用户名长度限定为3-10个数字或字母！"},
      {{{1003, "wa_ng"}}, "用户名只能使用数字或字母！"},
      {{{1005, ""}, {1007, ""}}, "密码不能为空！"},
      {{{1005, "ab"}, {1007, "ab"}}, "密码长度限定为3-10个数字或字母！"},
      {{{1005, "abc1"}, {1007, "abc2"}}, "两次输入密码不同！"},
      {{{1005, "ab_c"}, {1007, "ab_c"}}, "密码只能使用数字或字母！"},
      {{{1009, "王〓五"}}, badText},
      {{{1015, "x_ERROR_WARN_=y"}}, badText},
      {{{1017, "〓"}}, badText},
      {{{1019, "a〓b"}}, badText},
  };
  // Set up once for all cases: as no case may save anything, the next one finds the same account,
  // and one look at the server after the loop covers them all.
  Both("wang", Account());
  for (const Case& c : cases) {
    hl::Script s;
    for (const auto& [id, text] : c.typed) s.Type(id, text);
    // The Cancel step finds a dialog to act on because a refused OK leaves it open.
    s.Click(ui::IDOK).Click(ui::IDCANCEL);
    EXPECT_EQ("$QRN$C=未修改", Run(s)) << Readable(c.message);
    // Exactly one box per case: the first check that fails ends the save, and no success message
    // follows.
    EXPECT_EQ((std::vector<std::string>{"操作提示:" + c.message}), Titles());
  }
  EXPECT_GBK_EQ(Account().Content(), ServerContent("wang"));
  EXPECT_EQ("20200101000000", UserStamp());
}

// A byte below 0x20 in a text of the row would split the server's
// one-row-a-line answers (or the marks of messages and records): it is
// refused, naming the field, and the dialog stays open with the text.
TEST_F(AccountTest, ControlBytesAreRefusedNamingTheField) {
  struct Case {
    int id;
    std::string typed, field;
  };
  // Some literals are split after the escape, because a hex escape takes in all hex digits that
  // follow: "\x1Eb" would be one escape, not 0x1E and the letter b.
  const Case cases[] = {
      {1009, "王\n五", "姓名"},          {1017, "1\r\n2", "电话"},       {1015, "北\t京", "通讯地址"},
      {1019, "a\x1E" "b", "E-Mail"},   {1009, "x\x1F" "y", "姓名"},     {1015, "x\x1D" "y", "通讯地址"},
      {1017, "1\x1C" "2", "电话"},       {1019, "\x01", "E-Mail"},      {1009, "王五\r", "姓名"},
  };
  Both("wang", Account());
  for (const Case& c : cases) {
    std::string stillShown;
    hl::Script s;
    // Read after the refused OK and before Cancel, to show that the typed text, control byte
    // included, is still in its box.
    s.Type(c.id, c.typed).Click(ui::IDOK).Do([&](ui::Dialog& d) { stillShown = d.GetItemText(c.id); });
    s.Click(ui::IDCANCEL);
    EXPECT_EQ("$QRN$C=未修改", Run(s)) << Readable(c.typed);
    EXPECT_EQ((std::vector<std::string>{"操作提示:“" + c.field + "”中不能使用回车、换行、制表符等控制字符！"}),
              Titles())
        << Readable(c.typed);
    EXPECT_EQ(c.typed, stillShown);
  }
  EXPECT_GBK_EQ(Account().Content(), ServerContent("wang"));
  EXPECT_EQ("20200101000000", UserStamp());
}

TEST_F(AccountTest, APasswordChangeSavesTheContentRenewsTheStampAndSealsTheFile) {
  Both("wang", Account());
  hl::Script s;
  // 1005 and 1007 are the password and its repetition; both must be typed, or the save is refused
  // as two different passwords.
  s.Type(1005, "newpw1").Type(1007, "newpw1").Click(ui::IDOK).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=修改用户信息", Run(s));
  EXPECT_EQ((std::vector<std::string>{"操作提示:用户信息保存完毕！"}), Titles());
  Account expected;
  expected.password = "newpw1";
  auto rows = ServerRows("wang");
  ASSERT_EQ(1u, rows.size());
  // The last piece is the writetime, which the test cannot know beforehand, so the row is cut at
  // its last separator and just the name and content are compared.
  EXPECT_GBK_EQ("wang" + std::string("〓") + expected.Content(), rows[0].substr(0, rows[0].rfind("〓")));
  EXPECT_NE("20200101000000", UserStamp());
  // Fourteen characters, the same length as the stamp set at the start.
  EXPECT_EQ(14u, UserStamp().size());
  // The file holds the server's row, its password sealed.
  EXPECT_GBK_EQ(rows[0], OwnFileRow());
  // OwnFileRow gives the password in the clear, so the sealing shows only in the decoded bytes of
  // the file itself.
  std::string raw = common::DecodeTwoLetter(app.Read("User/User" + std::string(kOwn) + ".txt"));
  EXPECT_EQ(std::string::npos, raw.find("newpw1"));
  // Piece 16 is the writetime: the username is 0 and the 15 content fields are 1 to 15. The file's
  // own time stamp must agree with it.
  EXPECT_EQ(common::WritetimeToStamp(common::PieceOr(rows[0], common::kColumnSep, 16)),
            common::GetFileStamp(common::UserFilePath(app.path(), kOwn)));
}

TEST_F(AccountTest, ARenameSavesTheNameAndFetchesTheRowByIt) {
  Both("wang", Account());
  hl::Script s;
  // Ten letters, the longest name the length check lets through.
  s.Type(1003, "abcdefghij").Click(ui::IDOK).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=修改用户名", Run(s));
  // The row was renamed and not copied: the old name has no row left, and the content under the
  // new name is unchanged.
  EXPECT_TRUE(ServerRows("wang").empty());
  EXPECT_GBK_EQ(Account().Content(), ServerContent("abcdefghij"));
  EXPECT_EQ("abcdefghij", common::PieceOr(OwnFileRow(), common::kColumnSep, 0));
  EXPECT_NE("20200101000000", UserStamp());
}

// The local file claims other flags, a later stop date and all locations. Saving an address must
// take none of them to the server, and the local file is then rewritten from the server's row.
TEST_F(AccountTest, ATamperedLocalFileChangesNoRight) {
  Account server;
  Account local = server;
  local.flags = "SCYYYYYYYYYYYY";
  local.stop = "20991231";
  local.locations = "全部";
  ServerHas("wang", server);
  LocalHas("wang", local);
  hl::Script s;
  s.Type(1015, "上海").Click(ui::IDOK).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=修改用户信息", Run(s));
  // at(0) throws when the row is gone, so the test fails there instead of reading past the end.
  std::string row = ServerRows("wang").at(0);
  EXPECT_EQ(server.flags, common::PieceOr(row, common::kColumnSep, common::kRowUserFlags));
  EXPECT_EQ(server.stop, common::PieceOr(row, common::kColumnSep, common::kRowStopDate));
  EXPECT_GBK_EQ(server.locations, common::PieceOr(row, common::kColumnSep, common::kRowLocations));
  EXPECT_GBK_EQ("上海", common::PieceOr(row, common::kColumnSep, common::kRowAddress));
  EXPECT_EQ(server.flags, common::PieceOr(OwnFileRow(), common::kColumnSep, common::kRowUserFlags));
}

// The server has telephone 222 while the local file still has 111. Saving a new address must
// change that one field and not send the outdated 111 back with it.
TEST_F(AccountTest, AServerSideChangeSurvivesASaveOfAnotherField) {
  Account server, local;
  server.telephone = "222";
  ServerHas("wang", server);
  LocalHas("wang", local);
  hl::Script s;
  s.Type(1015, "上海").Click(ui::IDOK).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=修改用户信息", Run(s));
  std::string row = ServerRows("wang").at(0);
  EXPECT_EQ("222", common::PieceOr(row, common::kColumnSep, common::kRowTelephone));
  EXPECT_GBK_EQ("上海", common::PieceOr(row, common::kColumnSep, common::kRowAddress));
}

// A name in use is caught in two ways: li0 is known from a local file and refused while typing,
// with Save switched off; zhao exists on the server alone and is found when OK is clicked.
TEST_F(AccountTest, NamesOfOtherUsersAreRefused) {
  Both("wang", Account());
  Account li;
  li.vekid = "B000001";
  Both("li0", li);
  Account zhao;
  zhao.vekid = "B000009";
  ServerHas("zhao", zhao);   // on the server only
  bool enabledAfterLocal = true;
  hl::Script s;
  s.Type(1003, "li0").Do([&](ui::Dialog& d) { enabledAfterLocal = d.Item(ui::IDOK).enabled(); });
  s.Type(1003, "zhao").Click(ui::IDOK).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  EXPECT_FALSE(enabledAfterLocal);
  // OK is clicked once in this script, so the first of the two equal messages comes from typing
  // li0 and the second from the click.
  EXPECT_EQ((std::vector<std::string>{"操作提示:用户名已有人使用！", "操作提示:用户名已有人使用！"}), Titles());
  EXPECT_EQ(1u, ServerRows("wang").size());
  EXPECT_EQ("B000009", ServerField("zhao", common::kRowVekid));
  EXPECT_EQ("20200101000000", UserStamp());
}

// The second save has to look for the row under wang2, the name the first one gave it. With the
// old name it would find no row.
TEST_F(AccountTest, ARenameAndThenAnAddressChangeBothLand) {
  Both("wang", Account());
  hl::Script s;
  s.Type(1003, "wang2").Click(ui::IDOK).Type(1015, "上海").Click(ui::IDOK).Click(ui::IDCANCEL);
  // The rename decides the answer even though an address was saved after it.
  EXPECT_EQ("$QRN$C=修改用户名", Run(s));
  EXPECT_EQ(2u, hl::MessageBoxes().size());
  EXPECT_TRUE(ServerRows("wang").empty());
  EXPECT_GBK_EQ("上海", ServerField("wang2", common::kRowAddress));
  EXPECT_GBK_EQ("上海", common::PieceOr(OwnFileRow(), common::kColumnSep, common::kRowAddress));
}

// The server's row has the right name but another vekid. The vekid decides whose row it is, so the
// save is refused on both sides.
TEST_F(AccountTest, ARowOfAnotherAccountIsNeitherChangedNorWrittenHome) {
  Account other;
  other.vekid = "B000002";
  ServerHas("wang", other);
  LocalHas("wang", Account());
  std::string before = app.Read("User/User" + std::string(kOwn) + ".txt");
  hl::Script s;
  s.Type(1015, "上海").Click(ui::IDOK).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
  EXPECT_GBK_EQ(other.Content(), ServerContent("wang"));
  EXPECT_EQ(before, app.Read("User/User" + std::string(kOwn) + ".txt"));
  // A file under the foreign vekid would mean that the fetched row had been stored as if it were a
  // user's own.
  EXPECT_FALSE(app.Exists("User/UserB000002.txt"));
}

TEST_F(AccountTest, AnswersWithoutTheOneOwnRowChangeNothing) {
  struct Case {
    // No row, two rows, or one row of another vekid: in each case there is no single row that is
    // surely the user's own.
    int rows;            // rows of the name on the server
    std::string vekid;   // of each
  };
  for (const Case& c : {Case{0, kOwn}, Case{2, kOwn}, Case{1, "B000002"}}) {
    // Clears the rows of the previous pass, so the number of rows is exactly the one the case asks
    // for.
    ASSERT_TRUE(Tables().Delete(requests::kUserTable, "username", "wang").ok);
    Account server;
    server.vekid = c.vekid;
    for (int i = 0; i < c.rows; ++i) ServerHas("wang", server);
    LocalHas("wang", Account());
    std::string before = app.Read("User/User" + std::string(kOwn) + ".txt");
    hl::Script s;
    s.Type(1015, "上海").Click(ui::IDOK).Click(ui::IDCANCEL);
    EXPECT_EQ("$QRN$C=未修改", Run(s)) << c.rows << c.vekid;
    ASSERT_EQ(1u, hl::MessageBoxes().size());
    EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
    // With no rows the loop body does not run; that case rests on the answer, the message and the
    // unchanged file.
    for (const std::string& row : ServerRows("wang"))
      EXPECT_GBK_EQ("北京", common::PieceOr(row, common::kColumnSep, common::kRowAddress));
    EXPECT_EQ(before, app.Read("User/User" + std::string(kOwn) + ".txt"));
    EXPECT_FALSE(app.Exists("User/UserB000002.txt"));
  }
}

// The check of the new name fails (the server's second SELECT of the
// accounts): the rename is not sent.
TEST_F(AccountTest, AFailedCheckOfTheNewNameRenamesNothing) {
  Both("wang", Account());
  ASSERT_EQ(0, server->Stop());
  // The restarted server answers the first SELECT on TavrinUser and fails from the second on, so
  // the content check passes and the look-up of the new name does not.
  StartServer({"--fail", "error", "--fail-on", "SELECT:TavrinUser", "--fail-from", "2"});
  std::string before = app.Read("User/User" + std::string(kOwn) + ".txt");
  hl::Script s;
  s.Type(1003, "abcdefghij").Click(ui::IDOK).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  ASSERT_EQ(1u, hl::MessageBoxes().size()) << testing::PrintToString(Titles());
  EXPECT_EQ("系统异常 MAIN-003", hl::MessageBoxes()[0].title);
  // Compares the beginning of the message, since the text after the dash is the error's own.
  EXPECT_EQ(0u, hl::MessageBoxes()[0].text.rfind("提取用户信息 - ", 0));
  EXPECT_EQ(1u, ServerRows("wang").size());
  EXPECT_TRUE(ServerRows("abcdefghij").empty());
  EXPECT_EQ("20200101000000", UserStamp());
  EXPECT_EQ(before, app.Read("User/User" + std::string(kOwn) + ".txt"));
}

// A peer that answers the content check with the own account and the
// final fetch with another account's row: that row is written nowhere.
TEST_F(AccountTest, AForeignRowInTheFinalFetchIsNotWrittenHome) {
  Account own, other;
  other.vekid = "B000002";
  // Just the local file is needed: the peer below makes up the server's answers, and the fixture's
  // server is not asked.
  LocalHas("wang", own);
  const std::string success = "@VORMIKA@ PHP QURY IS RIGHT!\n_RIGHT_WARN_=\n";
  const std::string ownContent = own.Content() + "\n";
  const std::string foreignRow = "wang〓" + other.Content() + "〓2024-05-06 07:08:09\n";
  // The peer tells the two queries apart by how the request ends. Any other request is answered
  // with success and no rows, so the update itself appears to work.
  testing_support::LoopbackServer peer([&](net::Connection& c, const std::string& request) {
    std::string rows;
    if (request.ends_with(requests::SelectUserContent("wang"))) rows = ownContent;
    if (request.ends_with(requests::SelectUserRow("wang"))) rows = foreignRow;
    std::string body = success + rows;
    c.WriteAll("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  });
  std::string before = app.Read("User/User" + std::string(kOwn) + ".txt");
  hl::Script s;
  s.Type(1015, "上海").Click(ui::IDOK).Click(ui::IDCANCEL);
  Run(s, peer.port());
  ASSERT_FALSE(hl::MessageBoxes().empty());
  // The last box is the one that counts, as the foreign row turns up in the final fetch, after the
  // update.
  EXPECT_GBK_EQ("服务器上的帐号“wang”不是本用户的帐号，未作修改！", hl::MessageBoxes().back().text);
  EXPECT_FALSE(app.Exists("User/UserB000002.txt"));
  EXPECT_EQ(before, app.Read("User/User" + std::string(kOwn) + ".txt"));
}

TEST_F(AccountTest, WithoutTheRemotePlugInNothingIsSaved) {
  Both("wang", Account());
  // remove deletes a single entry and throws on a folder with content, so Execute has to be a link
  // or empty here. With a link, the folder it leads to is left alone, and an empty one then takes
  // its place.
  std::filesystem::remove(app.File("Execute"));
  std::filesystem::create_directory(app.File("Execute"));
  std::string before = app.Read("User/User" + std::string(kOwn) + ".txt");
  hl::Script s;
  s.Type(1015, "上海").Click(ui::IDOK).Click(ui::IDCANCEL);
  EXPECT_EQ("$QRN$C=未修改", Run(s));
  EXPECT_EQ((std::vector<std::string>{"系统异常 USER-001:TavrinRomate.dll加载失败！"}), Titles());
  // The local file stays as it was too: it is not rewritten when the server cannot be reached.
  EXPECT_EQ(before, app.Read("User/User" + std::string(kOwn) + ".txt"));
}

TEST_F(AccountTest, TooltipRelayOnlyForItsSwitchValue) {
  Both("wang", Account());
  // "1" turns the relay on. "Y" does not, although Y marks a set flag in the account's own flag
  // string.
  for (auto [sw, relays] : {std::pair{"1", true}, std::pair{"Y", false}}) {
    int relayed = -1;
    hl::Start(hl::Script().Key('A').Do([&](ui::Dialog& d) { relayed = d.Item(0x7FFF).relayed(); }).Close());
    // Called directly instead of through Run, which has a fixed switch value. The script opens and
    // closes the dialog without saving, so the path and port need not lead to a server.
    plugin::CallPlugin(testing_support::BuiltAppDir(), "TavrinUser",
                       common::JoinPieces({app.path(), "/q", "127.0.0.1", "1", kOwn, "0", sw, ""}));
    EXPECT_EQ(relays, relayed > 0) << sw;
  }
}

TEST_F(AccountTest, UnreadableUserFilesOpenEmpty) {
  // Three kinds of bad file: text that is not in the two-letter code, an empty file, and a
  // properly coded row that has a name but none of the other fields.
  for (const std::string& bytes : {std::string("not two letters at all"), std::string(""),
                                   common::EncodeTwoLetter("wang") + "\n"}) {
    app.Write("User/User" + std::string(kOwn) + ".txt", bytes);
    // Another user's broken file lies beside it, so reading the folder has to get past that one as
    // well.
    app.Write("User/UserB000003.txt", "ZZZZ\n");
    std::string name = "?";
    hl::Script s;
    s.Do([&](ui::Dialog& d) { name = d.GetItemText(1003) + d.GetItemText(1017); }).Click(ui::IDCANCEL);
    EXPECT_EQ("$QRN$C=未修改", Run(s));
    // Name and telephone are joined, so one comparison shows that both boxes are empty; the "?"
    // would remain if the step had not run.
    EXPECT_EQ("", name) << Readable(name);
  }
}

}  // namespace
