// TavrinRomate loaded as a shared library and called against the stand-in
// project server: one test per way, paging, and the unwrap outcomes.
#include <cstdlib>
#include <fstream>

#include "common/contracts/romate_call.h"
#include "platform/secret/secret.h"
#include "remote/frame/http_post.h"
#include "remote/frame/request_round.h"
#include "common/contracts/form_bodies.h"
#include "common/contracts/program_files.h"
#include "common/pieces.h"
#include "common/two_letter.h"
#include "tests/plugin/remote_project/standin_fixture.h"
#include "tests/support/gbk_print.h"
#include "tests/unit/remote_project/loopback_server.h"

namespace {

using testing_support::Readable;
namespace rq = requests;

class Romate : public testing_support::ProjectServerTest {
 protected:
  void SetUp() override { StartServer(); }
  // Writes straight into the server's tables, so the select tests do not depend on the plug-in's
  // own insert. A failed ASSERT here leaves this helper but not the test that called it.
  void AddUser(const std::string& name, const std::string& content) {
    ASSERT_TRUE(Tables().Insert(rq::kUserTable, {{"username", name}, {"content", content}}).ok);
  }
};

TEST_F(Romate, SelectGivesTheMatchingRow) {
  AddUser("wang", std::string("口令〓P1〓"));
  AddUser("li", "other");
  EXPECT_GBK_EQ(Rows({std::string("口令〓P1〓")}), Call(rq::SelectUserContent("wang")));
}

TEST_F(Romate, SelectWithoutMatchGivesNoRows) {
  AddUser("wang", "c");
  EXPECT_GBK_EQ("$QRN$C=", Call(rq::SelectUserContent("zhang")));
}

// Offsets 0, 30 and 60 must give 30, 30 and 5 rows. The names run from u100 to u164, all with
// three digits, so their order as text is also the order of insertion.
TEST_F(Romate, BrowsePagesSixtyFiveRowsAsThirtyThirtyFiveInAStableOrder) {
  for (int i = 0; i < 65; ++i) AddUser("u" + std::to_string(100 + i), "c" + std::to_string(i));
  std::vector<std::string> all;
  for (int begin : {0, 30, 60}) {
    std::string answer = Call(rq::BrowseUsers(begin));
    ASSERT_EQ(0u, answer.rfind("$QRN$C=", 0)) << Readable(answer);
    // The success prefix is 7 bytes long. Rows end with LF, so the split can leave an empty last
    // piece, which must go before the rows are counted.
    std::vector<std::string> rows = common::SplitPieces(answer.substr(7), "\n");
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    EXPECT_EQ(begin == 60 ? 5u : 30u, rows.size()) << "page " << begin;
    all.insert(all.end(), rows.begin(), rows.end());
  }
  ASSERT_EQ(65u, all.size());
  // Row 5 must start with u105〓c5〓. The closing 〓 belongs to the comparison, as c5 alone would
  // also match the start of c50.
  for (int i = 0; i < 65; ++i)
    EXPECT_EQ(0u, all[i].rfind("u" + std::to_string(100 + i) + std::string("〓c") + std::to_string(i) + std::string("〓"), 0))
        << Readable(all[i]);
  EXPECT_EQ(Call(rq::BrowseUsers(30)), Call(rq::BrowseUsers(30)));
}

// The count comes back as a row of its own, so an empty table gives 0 and an LF, not an answer
// without rows.
TEST_F(Romate, NumberCountsTheRows) {
  EXPECT_EQ("$QRN$C=0\n", Call(rq::CountUsers()));
  for (int i = 0; i < 3; ++i) AddUser("u" + std::to_string(i), "c");
  EXPECT_EQ("$QRN$C=3\n", Call(rq::CountUsers()));
}

TEST_F(Romate, InsertAddsARow) {
  EXPECT_EQ("$QRN$C=", Call(rq::InsertSettings("A000001", "k=v")));
  EXPECT_EQ(Rows({"k=v"}), Call(rq::SelectSettings("A000001")));
}

// The second row is there to show an update that lost its condition: it would turn keep into new
// as well.
TEST_F(Romate, UpdateChangesEveryMatchingRowOnly) {
  ASSERT_EQ("$QRN$C=", Call(rq::InsertSettings("A000001", "old")));
  ASSERT_EQ("$QRN$C=", Call(rq::InsertSettings("A000002", "keep")));
  // The new value comes first and the key second, the reverse of InsertSettings.
  EXPECT_EQ("$QRN$C=", Call(rq::UpdateSettings("new", "A000001")));
  EXPECT_EQ(Rows({"new"}), Call(rq::SelectSettings("A000001")));
  EXPECT_EQ(Rows({"keep"}), Call(rq::SelectSettings("A000002")));
}

// Both messages have the same two parties, so a delete that went by receiver or sender instead of
// by id would take the second one too.
TEST_F(Romate, DeleteRemovesTheMessage) {
  ASSERT_EQ("$QRN$C=", Call(rq::InsertMessage("B000001", "A000001", "hello")));
  ASSERT_EQ("$QRN$C=", Call(rq::InsertMessage("B000001", "A000001", "again")));
  std::string ids = Call(rq::SelectReceivedMessageIds("B000001"));
  ASSERT_EQ("$QRN$C=1\n2\n", ids);
  EXPECT_EQ("$QRN$C=", Call(rq::DeleteMessage("1")));
  EXPECT_EQ("$QRN$C=2\n", Call(rq::SelectReceivedMessageIds("B000001")));
}

// A stored name is the file name, a dash and a four-digit number, and 0000 marks the head. Two of
// the five rows are heads, and they come back with name and content, while a piece comes back as
// content alone.
TEST_F(Romate, StarSelectsEveryHeadRow) {
  for (const char* name : {"a.dll-0000", "a.dll-0001", "b.exe-0000", "b.exe-0001", "b.exe-0002"})
    ASSERT_TRUE(Tables().Insert(rq::kFileTable, {{"fname", name}, {"content", "x"}}).ok);
  EXPECT_GBK_EQ(Rows({std::string("a.dll-0000〓x"), std::string("b.exe-0000〓x")}), Call(rq::SelectFileHeads()));
  EXPECT_EQ(Rows({"x"}), Call(rq::SelectFilePiece("b.exe", 2)));
}

TEST_F(Romate, AwkwardValuesArriveAndReturnUnchanged) {
  // "&", "=", "%", "+", a blank, "〓", RS and a GBK character whose second
  // byte is "@".
  const std::string value = "a&b=c%d+e f" + std::string("〓") + "\x1E" + "\xB0\x40" + "end";
  ASSERT_EQ("$QRN$C=", Call(rq::InsertSettings("A000001", value)));
  // Reads the stored value without the plug-in. A wrong encoding that the way back happened to
  // undo would pass the round trip below but not this check.
  standin::StoreAnswer stored = Tables().Select(rq::kSystemTable, {"content"}, "vekid", "A000001", 0, -1);
  ASSERT_TRUE(stored.ok);
  ASSERT_EQ(1u, stored.rows.size());
  EXPECT_GBK_EQ(value, stored.rows[0]);
  EXPECT_GBK_EQ(Rows({value}), Call(rq::SelectSettings("A000001")));
  // The same value as a condition finds its row.
  ASSERT_EQ("$QRN$C=", Call(rq::InsertSettings(value, "found")));
  EXPECT_EQ(Rows({"found"}), Call(rq::SelectSettings(value)));
}

// Two more pieces behind a complete argument must leave the answer as it is without them.
TEST_F(Romate, ExtraPiecesAreIgnored) {
  AddUser("wang", "c");
  EXPECT_EQ(Rows({"c"}), CallWith(Argument(rq::SelectUserContent("wang")) + std::string("◎YYYY◎more")));
}

// Goes past the plug-in: the request text is built and sent by the frame functions directly. The
// reply is therefore still wrapped, and the test looks for the marker line followed by the row
// instead of the $QRN$C= form.
TEST_F(Romate, ACrLfRequestIsAnsweredToo) {
  AddUser("wang", "c");
  std::string text = frame::BuildHttpPost("/q.php", "127.0.0.1", std::to_string(server->port()),
                                          rq::SelectUserContent("wang"));
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server->port(), text);
  ASSERT_TRUE(outcome.ok) << outcome.answer;
  EXPECT_NE(std::string::npos, outcome.reply.find("_RIGHT_WARN_=\nc\n")) << Readable(outcome.reply);
}

// Only the start of the answer is compared, because the rest is the server's own error text.
TEST_F(Romate, AnUnknownTableIsTheServersError) {
  std::string answer = Call("ways=NUMBER&table=NoSuchTable");
  EXPECT_EQ(0u, answer.rfind(std::string("$QRN$W=返回请求结果错误-"), 0)) << Readable(answer);
}

// A request cut to fit could store a shortened value under the key, so the refusal has to come
// before anything is sent. The select afterwards shows that no row was made.
TEST_F(Romate, ARequestBeyondTheBufferIsRefusedNotCut) {
  std::string answer = Call(rq::InsertSettings("A000001", std::string(30700, 'x')));
  EXPECT_GBK_EQ(frame::kRequestTooLargeAnswer, answer);
  EXPECT_EQ("$QRN$C=", Call(rq::SelectSettings("A000001")));   // nothing reached the server
}

TEST_F(Romate, AHostBeyondItsBufferIsRefused) {
  std::string argument = contracts::RomateArgument({app.path(), "/q", std::string(102, 'h'), "80"}, rq::CountUsers());
  EXPECT_GBK_EQ(frame::kHostTooLongAnswer, CallWith(argument));
}

// The port is read first, because it comes from the object that is about to go. Stopping the
// server leaves nothing listening there, and the reset keeps TearDown from stopping it a second
// time.
TEST_F(Romate, ARefusedConnectionAnswersConnectFailed) {
  uint16_t port = server->port();
  server->Stop();
  server.reset();
  std::string argument = contracts::RomateArgument({app.path(), "/q", "127.0.0.1", std::to_string(port)}, rq::CountUsers());
  EXPECT_GBK_EQ(std::string("$QRN$W=连接服务器失败"), CallWith(argument));
}

struct FailCase {
  const char* mode;
  std::string answer;
};

// Has no SetUp that starts a server, unlike Romate, because the server's arguments depend on the
// parameter.
class RomateFailing : public testing_support::ProjectServerTest, public testing::WithParamInterface<FailCase> {};

TEST_P(RomateFailing, Answers) {
  ::setenv("TAVRIN_NET_TIMEOUT_MS", "400", 1);
  // The short limit set above is for the silent mode, which would otherwise last as long as the
  // default limit. The variable belongs to the whole process, so it is removed again right after
  // the call.
  StartServer({"--fail", GetParam().mode});
  std::string answer = Call(rq::CountUsers());
  ::unsetenv("TAVRIN_NET_TIMEOUT_MS");
  EXPECT_GBK_EQ(GetParam().answer, answer);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RomateFailing,
    testing::Values(FailCase{"no-success", std::string("$QRN$W=连接服务器错误")},
                    FailCase{"error", std::string("$QRN$W=返回请求结果错误-服务器维护中")},
                    FailCase{"close", std::string("$QRN$W=连接服务器错误")},
                    FailCase{"silent", std::string("$QRN$W=服务器应答超时")},
                    FailCase{"chunked", "$QRN$C=0\n"}),
    [](const testing::TestParamInfo<FailCase>& info) {
      std::string name = info.param.mode;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

// SetUp has already started a plain server, so that one is stopped before a chunked one takes over
// the same data folder.
TEST_F(Romate, ChunkedRowsArriveWhole) {
  server->Stop();
  server.reset();
  StartServer({"--fail", "chunked"});
  const std::string content = std::string("一个较长的账户内容〓用于分块传输〓") + std::string(100, 'z');
  AddUser("wang", content);
  EXPECT_GBK_EQ(Rows({content}), Call(rq::SelectUserContent("wang")));
}

// The 29 bytes are exactly the success line with its LF, so no marker line follows. That gives the
// empty-result error, which differs from the bare $QRN$C= of a select that matched nothing.
TEST(RomateReply, SuccessLineWithoutMarkersIsAnEmptyResult) {
  testing_support::LoopbackServer empty([](net::Connection& c, const std::string&) {
    c.WriteAll("HTTP/1.1 200 OK\r\nContent-Length: 29\r\n\r\n@VORMIKA@ PHP QURY IS RIGHT!\n");
  });
  testing_support::TempAppDir app;
  std::string argument =
      contracts::RomateArgument({app.path(), "/q", "127.0.0.1", std::to_string(empty.port())}, rq::CountUsers());
  plugin::CallResult result = plugin::CallPlugin(testing_support::BuiltAppDir(), "TavrinRomate", argument);
  ASSERT_EQ(plugin::Status::Ok, result.status);
  EXPECT_GBK_EQ(std::string("$QRN$W=返回请求结果为空"), result.answer);
}

// Follows a program file from the seeding tool through the tables and the plug-in back to its
// bytes, then checks what the signature covers.
TEST_F(Romate, SeededProgramFileComesBackWholeAndItsSignatureVerifies) {
  std::string bytes;
  // The step 31 is odd, so the low byte runs through all 256 values before it repeats. NUL, CR and
  // LF are among them, which would not survive as plain row text.
  for (int i = 0; i < 20000; ++i) bytes += static_cast<char>(i * 31 + 7);
  data.Write("TavrinRomate.exe", bytes);
  std::string seed = standin::ProjectServerSeedProgram();
  // The key pair has to exist before the next command, which signs with the secret key.
  ASSERT_EQ(0, standin::RunProgram(seed, {"keygen", data.File("public.key"), data.File("secret.key")}));
  // With 8192 bytes to a piece, 20000 bytes make 8192 + 8192 + 3616, hence the three pieces
  // expected below.
  ASSERT_EQ(0, standin::RunProgram(seed, {"--data", data.path(), "file", data.File("TavrinRomate.exe"), "--name",
                                          "TavrinRomate.exe", "--folder", "Execute", "--stamp", "20240102030405",
                                          "--key", data.File("secret.key"), "--piece-bytes", "8192"}));
  std::string heads = Call(rq::SelectFileHeads());
  ASSERT_EQ(0u, heads.rfind("$QRN$C=", 0)) << Readable(heads);
  // One file was seeded, so the answer holds one head row; its LF is trimmed off before parsing.
  auto head = rq::ParseProgramFileHead(common::TrimRight(heads.substr(7)));
  ASSERT_TRUE(head) << Readable(heads);
  EXPECT_EQ("Execute", head->folder);
  EXPECT_EQ("20240102030405", head->stamp);
  ASSERT_EQ(3, head->pieces);
  std::string joined;
  // Pieces count from 1, as 0000 is the head. They travel as two-letter text, so each is trimmed
  // and decoded by itself and joined in number order.
  for (int n = 1; n <= head->pieces; ++n) {
    std::string piece = Call(rq::SelectFilePiece(head->name, n));
    ASSERT_EQ(0u, piece.rfind("$QRN$C=", 0));
    joined += common::DecodeTwoLetter(common::TrimRight(piece.substr(7)));
  }
  EXPECT_EQ(bytes, joined);
  std::string publicKey = common::TrimRight(data.Read("public.key"));
  // The signature covers folder, name, stamp and content together. The checks that follow change
  // the stamp, one bit of the content, and then folder and name, and each must fail.
  EXPECT_TRUE(secret::Verify(publicKey, rq::SignedFileData(head->folder, head->name, head->stamp, joined),
                             head->signature));
  EXPECT_FALSE(secret::Verify(publicKey, rq::SignedFileData(head->folder, head->name, "20230102030405", joined),
                              head->signature));
  // From here on joined is damaged, which is why the last check takes the untouched bytes: there
  // it must be the folder and name that make it fail.
  joined[100] ^= 1;
  EXPECT_FALSE(secret::Verify(publicKey, rq::SignedFileData(head->folder, head->name, head->stamp, joined),
                              head->signature));
  EXPECT_FALSE(secret::Verify(publicKey, rq::SignedFileData("", "Tavrin.dll", head->stamp, bytes), head->signature));
}

}  // namespace
