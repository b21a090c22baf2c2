// What TavrinRomateNII answers when the server fails, the files are missing,
// or the input would break a CATP line.
#include <cstdlib>
#include <fstream>

#include "remote/nii/nii_files.h"
#include "remote/nii/search_chain.h"
#include "tests/plugin/remote_nii/nii_fixture.h"
#include "tests/support/gbk_print.h"

namespace niitest {
namespace {

using testing_support::Readable;

class NiiFailure : public NiiPluginTest {
 protected:
  void SetUp() override {
    NiiPluginTest::SetUp();
    WriteDefaultSettings();
    WriteHandle(nii::TodayStamp());
  }
  std::string Search(const std::string& expression, const std::string& rights = kRightsC) {
    return Call(Argument("SEARCH", "BOOK", "BOOK", expression, rights)).answer;
  }
  std::string Canned(const std::string& reply) {
    std::string path = work_ + "/canned.txt";
    std::ofstream(path, std::ios::binary) << reply;
    return path;
  }
};

TEST_F(NiiFailure, ServerFailuresGiveTheirAnswers) {
  struct Case {
    std::vector<std::string> options;
    std::string answer;
  } cases[] = {
      {{"--fail", "service-stop"}, "$QRN$W=系统停止服务"},
      {{"--fail", "server-error"}, "$QRN$W=认证时间过期"},
      {{"--fail", "empty"}, "$QRN$W=请求结果为空"},
  };
  for (const Case& c : cases) {
    StartServer(c.options);
    EXPECT_GBK_EQ(c.answer, Search("TITLEKEY=\"日本語の歴史\""));
    EXPECT_GBK_EQ(c.answer, CallBare(Argument("INSERT", kLibrary, "BA33829470", "A", "B")));
    StopServer();
  }
}

TEST_F(NiiFailure, ExpiredHandleIsRefusedByTheServer) {
  StartServer();
  WriteHandle("19990101");   // another day: the request carries an empty handle
  EXPECT_GBK_EQ("$QRN$W=认证时间过期", Search("TITLEKEY=\"日本語の歴史\""));
  EXPECT_GBK_EQ("$QRN$W=认证时间过期", CallBare(Argument("INSERT", kLibrary, "BA33829470", "A", "B")));
  ASSERT_FALSE(Requests().empty());
  EXPECT_NE(std::string::npos, Requests()[0].find("\r\n\r\nSEARCH  999 CATP/1.0 000 REQUEST\r\n"));
  WriteHandle(nii::TodayStamp(), "UNKNOWN123");   // today's date, but a handle the server never gave
  EXPECT_GBK_EQ("$QRN$W=认证时间过期", Search("TITLEKEY=\"日本語の歴史\""));
}

TEST_F(NiiFailure, SilentServerEndsWithTheTimeOut) {
  StartServer({"--fail", "silent"});
  ::setenv("TAVRIN_NET_TIMEOUT_MS", "700", 1);
  std::string answer = Search("TITLEKEY=\"日本語の歴史\"");
  ::unsetenv("TAVRIN_NET_TIMEOUT_MS");
  EXPECT_GBK_EQ("$QRN$W=检索访问超时", answer);
}

TEST_F(NiiFailure, ReplyWithoutItsFinalLineEndStillReads) {
  StartServer();
  std::string plain = Search("TITLEKEY=\"日本語の歴史\"");
  StopServer();
  StartServer({"--fail", "no-final-lf"});
  EXPECT_GBK_EQ(plain, Search("TITLEKEY=\"日本語の歴史\""));
  EXPECT_GBK_EQ("$QRN$C=认证成功", CallBare(Argument("GETHANDLE", kUser, "", kPassword, kRightsC)));
}

TEST_F(NiiFailure, FailingAuthorExchangeEndsTheWholeCall) {
  StartServer({"--fail", "server-error", "--fail-database", "NAME", "--fail-after", "2"});
  CallOutcome out = Call(Argument("SEARCH", "BOOK", "BOOK", "TITLEKEY=\"日本語の歴史\"", kRightsS));
  EXPECT_GBK_EQ("$QRN$W=认证时间过期", out.answer);
  EXPECT_EQ((std::vector<std::string>{"责任者1", "责任者2"}), out.progress);
  EXPECT_EQ(3u, Exchanges().size());
  // The start of the call emptied the kept detail text and nothing more was written.
  EXPECT_EQ("\n", app_.Read("Storage/Nii-Text.txt"));
}

TEST_F(NiiFailure, LineBreaksInValuesAreRefusedBeforeAnythingIsSent) {
  StartServer();
  const std::string broken = std::string("TITLEKEY=\"a\"\r\nDatabase-names:BHOLD");
  EXPECT_GBK_EQ("$QRN$W=请求内容含有回车或换行", Search(broken));
  EXPECT_GBK_EQ("$QRN$W=请求内容含有回车或换行",
                CallBare(Argument("INSERT", kLibrary, "BA33829470", "总馆\nFANO=FA999999", "I313")));
  EXPECT_GBK_EQ("$QRN$W=请求内容含有回车或换行",
                CallBare(Argument("INSERT", kLibrary, "BA33829470", "总馆", "I313\r")));
  EXPECT_GBK_EQ("$QRN$W=请求内容含有回车或换行", CallBare(Argument("GETHANDLE", "u\r\nX", "", "p", kRightsC)));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(NiiFailure, MissingFilesAndUnknownCommandsEndBeforeAnyExchange) {
  StartServer();
  EXPECT_GBK_EQ("$QRN$W=未知的请求命令", CallBare(Argument("DELETE", "x", "", "", "")));
  app_.Write("Storage/Nii-Login.txt", "");
  std::remove(app_.File("Storage/Nii-Login.txt").c_str());
  EXPECT_GBK_EQ("$QRN$W=读取认证错误", Search("TITLEKEY=\"x\""));
  WriteHandle(nii::TodayStamp());
  std::remove(app_.File("Control/System.txt").c_str());
  EXPECT_GBK_EQ("$QRN$W=读取配置错误", Search("TITLEKEY=\"x\""));
  EXPECT_GBK_EQ("$QRN$W=读取配置错误", CallBare(Argument("INSERT", kLibrary, "BA33829470", "A", "B")));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(NiiFailure, BadRepliesNeverLoopAndNeverPassForSuccess) {
  const std::string head = "SEARCH K3F9Q2ZP1A 999 CATP/1.0 200 OK\n";
  struct Case {
    const char* what;
    std::string reply;
    std::string answer;
    size_t exchanges;
  } cases[] = {
      {"next position that never moves",
       head + "Result-count:45\nNumber-of-records-returned:1\nNext-result-set-position:21\n\n_DBNAME_=BOOK\nID=BA1\n",
       nii::kPagingAnswer, 2},
      {"SEARCHID with several hits",
       head + "Result-count:2\nNumber-of-records-returned:2\n\n_DBNAME_=BOOK\nID=BA1\n_DBNAME_=BOOK\nID=BA2\n",
       nii::kIdNotUniqueAnswer, 2},
      {"negative count", head + "Result-count:-3\nNumber-of-records-returned:0\n\n", nii::kBadReplyAnswer, 1},
      {"hit count without the record (read as it comes)", head + "Result-count:1\nNumber-of-records-returned:1\n\n",
       "$QRN$C=--JZJL: 1\r\n--FHJL: 1\r\n--XXTS: \n", 1},
      {"record text with a status word", "junk\n_DBNAME_=BOOK\nTRD=CATP/1.0 200 OK\n", "$QRN$W=请求结果错误", 1},
      {"a GETHANDLE reply too short", "GETHANDLE AB\n", "", 0},
  };
  for (const Case& c : cases) {
    StartServer({"--canned", Canned(c.reply)});
    if (c.exchanges == 0) {
      app_.Write("Storage/Nii-Login.txt", "19990101OLDHANDLE0\n");
      std::string canned = Canned("GETHANDLE AB CATP/1.0 200 OK\n");
      StopServer();
      StartServer({"--canned", canned});
      EXPECT_GBK_EQ("$QRN$W=认证结果错误", CallBare(Argument("GETHANDLE", kUser, "", kPassword, kRightsC)));
      EXPECT_EQ("19990101OLDHANDLE0\n", app_.Read("Storage/Nii-Login.txt"));
      WriteHandle(nii::TodayStamp());
    } else {
      EXPECT_GBK_EQ(c.answer, Search("TITLEKEY=\"x\"")) << c.what;
      EXPECT_EQ(c.exchanges, Exchanges().size()) << c.what;
    }
    StopServer();
    std::remove((work_ + "/exchanges.log").c_str());
  }
}

TEST_F(NiiFailure, FiftyLargeAuthorRepliesAreEndedByTheChainsCap) {
  // Every exchange gets the same 8 MB reply: one hit that links fifty
  // authors, each of whose replies is 8 MB again.
  std::string reply = "SEARCH K3F9Q2ZP1A 999 CATP/1.0 200 OK\nResult-count:1\nNumber-of-records-returned:1\n\n"
                      "_DBNAME_=BOOK\nID=BA1\n";
  for (int i = 0; i < 50; ++i) reply += "AID=DA" + std::to_string(10000000 + i) + "\n";
  reply += "TRD=" + std::string(8u << 20, 'n') + "\n";
  StartServer({"--canned", Canned(reply)});
  EXPECT_GBK_EQ(nii::kChainTooLargeAnswer, Search("TITLEKEY=\"x\"", "SPYYYYYYYYYYYY"));
  EXPECT_LE(Exchanges().size(), nii::kMaxChainReplyBytes / reply.size() + 1);
  EXPECT_EQ("\n", app_.Read("Storage/Nii-Text.txt"));   // emptied at the start, never filled
}

}  // namespace
}  // namespace niitest
