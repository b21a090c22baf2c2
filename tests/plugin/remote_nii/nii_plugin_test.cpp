// The commands of TavrinRomateNII through the real plug-in and the stand-in:
// GETHANDLE, the search chain, SEARCHID and INSERT.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "common/pieces.h"
#include "common/settings/proxy_password.h"
#include "common/settings/settings_keys.h"
#include "common/settings/system_settings.h"
#include "common/two_letter.h"
#include "remote/nii/nii_files.h"
#include "tests/plugin/remote_nii/nii_fixture.h"
#include "tests/support/gbk_print.h"

namespace niitest {
namespace {

using testing_support::Gbk;
using testing_support::Readable;

const std::string kRS = "\x1E";

// A fixture record's lines as GBK, each + RS (the record section's form).
std::string FixtureRecord(const std::string& relative) {
  std::ifstream in(niistandin::FixtureCatalogue() + "/" + relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string out;
  for (const std::string& line : common::SplitPieces(Gbk(bytes.str()), "\n"))
    if (!line.empty()) out += line + kRS;
  return out;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class NiiPlugin : public NiiPluginTest {
 protected:
  void SetUp() override {
    NiiPluginTest::SetUp();
    WriteDefaultSettings();
    WriteHandle(nii::TodayStamp());
  }
  CallOutcome Search(const std::string& expression, const std::string& rights = kRightsC,
                     const std::string& db = "BOOK", const std::string& kind = "BOOK") {
    return Call(Argument("SEARCH", db, kind, expression, rights));
  }
};

TEST_F(NiiPlugin, GetHandleWritesTodaysHandleOwnerOnly) {
  StartServer();
  app_.Write("Storage/Nii-Login.txt", "19990101OLDHANDLE0\n");
  EXPECT_GBK_EQ("$QRN$C=认证成功", CallBare(Argument("GETHANDLE", kUser, "", kPassword, kRightsC)));
  EXPECT_EQ(nii::TodayStamp() + kHandle + "\n", app_.Read("Storage/Nii-Login.txt"));
  struct stat st;
  ASSERT_EQ(0, ::stat(app_.File("Storage/Nii-Login.txt").c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777);
  // The request on the wire, byte for byte.
  ASSERT_EQ(1u, Requests().size());
  EXPECT_EQ("POST http://127.0.0.1/catp HTTP/1.1\r\n"
            "Accept: text*/*\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\n"
            "User-Agent: session\r\n"
            "Host: 127.0.0.1:" + std::to_string(port()) + "\r\n"
            "Content-Length: 96\r\n"
            "Connection: close\r\n"
            "\r\n"
            "GETHANDLE 0000000000 000 CATP/1.0 000 REQUEST\r\n"
            "Authenticate:niiuser01,Secr3t\r\n"
            "Content-Length:0\r\n",
            Requests()[0]);
}

TEST_F(NiiPlugin, GetHandleRefusedLeavesTheOldFile) {
  StartServer();
  app_.Write("Storage/Nii-Login.txt", "19990101OLDHANDLE0\n");
  EXPECT_GBK_EQ("$QRN$W=请求结果错误", CallBare(Argument("GETHANDLE", kUser, "", "wrong", kRightsC)));
  EXPECT_EQ("19990101OLDHANDLE0\n", app_.Read("Storage/Nii-Login.txt"));
}

TEST_F(NiiPlugin, SearchWithoutHitsAnswersTheCounts) {
  StartServer();
  CallOutcome out = Search("TITLEKEY=\"存在しない書名\"");
  EXPECT_EQ("$QRN$C=--JZJL: 0\r\n--FHJL: 0\r\n", out.answer);
  EXPECT_TRUE(out.progress.empty());
  EXPECT_EQ((std::vector<std::string>{"SEARCH\tBOOK\tTITLEKEY=\"存在しない書名\""}), Exchanges());
}

TEST_F(NiiPlugin, OneHitWithThreeAuthors) {
  StartServer();
  CallOutcome out = Search("TITLEKEY=\"日本語の歴史\"", kRightsS);
  std::string expected = "$QRN$C=--JZJL: 1\r\n--FHJL: 1\r\n--JYSM: BOOK" + kRS + "BA40226613" + kRS +
                         std::string("日本語の歴史 / 山口明穂, 鈴木英夫, 坂梨隆三著") + kRS +
                         std::string("東京大学出版会, 1997.6") + "\n--XXTS: " + FixtureRecord("BOOK/BA40226613.txt") + "\n";
  for (const char* id : {"DA00502317", "DA00782019", "DA00644528"})
    expected += "--GFSM: " + FixtureRecord(std::string("NAME/") + id + ".txt") + "\n";
  EXPECT_GBK_EQ(expected, out.answer);
  EXPECT_EQ((std::vector<std::string>{"责任者1", "责任者2", "责任者3"}), out.progress);
  EXPECT_EQ((std::vector<std::string>{"SEARCH\tBOOK\tTITLEKEY=\"日本語の歴史\"", "SEARCH\tNAME\tID=\"DA00502317\"",
                                      "SEARCH\tNAME\tID=\"DA00782019\"", "SEARCH\tNAME\tID=\"DA00644528\""}),
            Exchanges());
  // A type S user keeps the detail text: every reply line, the search keys too.
  std::string kept = app_.Read("Storage/Nii-Text.txt");
  ASSERT_FALSE(kept.empty());
  std::string detail = common::DecodeTwoLetter(kept.substr(0, kept.size() - 1));
  EXPECT_NE(std::string::npos, detail.find(std::string("TITLEKEY=日本語の歴史") + kRS));
  EXPECT_EQ(std::string::npos, out.answer.find("TITLEKEY="));
  EXPECT_EQ(3u, Count(detail, std::string(88, '-') + kRS));
  EXPECT_NE(std::string::npos, detail.find(std::string("HDNG=坂梨, 隆三") + kRS));
}

TEST_F(NiiPlugin, OtherUsersNeverWriteTheDetailText) {
  StartServer();
  CallOutcome out = Search("TITLEKEY=\"日本語の歴史\"", kRightsC);
  EXPECT_EQ(0u, out.answer.rfind("$QRN$C=--JZJL: 1\r\n", 0)) << Readable(out.answer);
  EXPECT_FALSE(app_.Exists("Storage/Nii-Text.txt"));
}

TEST_F(NiiPlugin, CrLfAndChunkedServersGiveTheSameAnswer) {
  StartServer();
  std::string plain = Search("TITLEKEY=\"日本語の歴史\"").answer;
  StopServer();
  for (const char* option : {"--crlf", "--chunked"}) {
    StartServer({option});
    EXPECT_GBK_EQ(plain, Search("TITLEKEY=\"日本語の歴史\"").answer) << option;
    StopServer();
  }
}

TEST_F(NiiPlugin, FortyFiveHitsPageRetrieveThenDetailThenAuthors) {
  std::string catalogue = work_ + "/generated";
  WriteGeneratedCatalogue(catalogue, 45);
  StartServer({}, catalogue);
  CallOutcome out = Search("TITLEKEY=\"共通書名\"", kRightsS);
  EXPECT_EQ((std::vector<std::string>{"SEARCH\tBOOK\tTITLEKEY=\"共通書名\"", "RETRIEVE\t21", "RETRIEVE\t41",
                                      "SEARCH\tBOOK\tID=\"BZ00000001\"", "SEARCH\tNAME\tID=\"DZ00000001\"",
                                      "SEARCH\tNAME\tID=\"DZ00000002\""}),
            Exchanges());
  EXPECT_EQ((std::vector<std::string>{"简目21-41", "简目41-61", "详细书目", "责任者1", "责任者2"}), out.progress);
  const std::string& a = out.answer;
  EXPECT_EQ(0u, a.find("$QRN$C=--JZJL: 45\r\n--FHJL: 20\r\n")) << Readable(a.substr(0, 80));
  EXPECT_EQ(45u, Count(a, "--JYSM: "));
  EXPECT_NE(std::string::npos, a.find("--JYSM: BOOK" + kRS + "BZ00000045" + kRS + std::string("共通書名 第45巻 / 試験著者著") +
                                      kRS + std::string("試験出版, 2020.10") + "\n"));
  EXPECT_NE(std::string::npos, a.find("\n--XXTS: _DBNAME_=BOOK" + kRS + "ID=BZ00000001" + kRS));
  EXPECT_EQ(2u, Count(a, "\n--GFSM: _DBNAME_=NAME" + kRS));
  // The briefs come first, in server order, then the detail, then the authors.
  EXPECT_LT(a.find("BZ00000045"), a.find("--XXTS: "));
  EXPECT_LT(a.find("--XXTS: "), a.find("--GFSM: "));
}

TEST_F(NiiPlugin, SearchIdAnswersTheRecordAndItsAuthorOnly) {
  StartServer();
  CallOutcome out = Call(Argument("SEARCHID", "BOOK", "BOOK", "ID=\"BA62004518\"", kRightsC));
  EXPECT_GBK_EQ("$QRN$C=--XXTS: " + FixtureRecord("BOOK/BA62004518.txt") + "\n--GFSM: " +
                    FixtureRecord("NAME/DA00044771.txt") + "\n",
                out.answer);
  EXPECT_EQ((std::vector<std::string>{"责任者1"}), out.progress);
}

TEST_F(NiiPlugin, SerialsGetTheSerialDetailTag) {
  StartServer();
  CallOutcome out = Search("ISSNKEY=\"0385-4000\"", kRightsC, "SERIAL", "SERIAL");
  EXPECT_NE(std::string::npos, out.answer.find("\n--XXQK: " + FixtureRecord("SERIAL/AN00005281.txt") + "\n"));
  EXPECT_NE(std::string::npos, out.answer.find("\n--GFSM: " + FixtureRecord("NAME/DA00021940.txt") + "\n"));
}

TEST_F(NiiPlugin, InsertAcceptedRefusedForAnotherLibraryAndRepeated) {
  StartServer();
  auto insert = [&](const std::string& library) {
    return CallBare(Argument("INSERT", library, "BA33829470", "总馆", "I313.45/X2"));
  };
  EXPECT_GBK_EQ("$QRN$C=提交馆藏成功", insert(kLibrary));
  EXPECT_GBK_EQ("$QRN$C=重复提交馆藏", insert(kLibrary));
  EXPECT_GBK_EQ("$QRN$C=认证与馆不符", insert("FA999999"));
  std::string body = "FANO=FA012345\r\nLOC=" + std::string("总馆") + "\r\nBID=BA33829470\r\n<HOLD>\r\nVOL=\r\nCLN=I313.45/X2\r\n"
                     "RGTN=\r\n</HOLD>\r\n";
  std::string expected = "INSERT " + std::string(kHandle) + " 000 CATP/1.0 000 REQUEST\r\nDatabase-names:BHOLD\r\n"
                         "Returned-edit-type:2\r\nEncoding:JIS7\r\nContent-Length:" + std::to_string(body.size()) +
                         "\n\n" + body;
  ASSERT_EQ(3u, Requests().size());
  const std::string wire = Requests()[0];
  EXPECT_EQ(expected, wire.substr(wire.find("\r\n\r\n") + 4));
  EXPECT_NE(std::string::npos, wire.find("\r\nContent-Length: " + std::to_string(expected.size()) + "\r\n"));
}

TEST_F(NiiPlugin, ProxyCarriesTheLoginAndNoProxyMeansNoProxyLines) {
  StartServer({"--proxy-auth", "proxyuser:p@ss 密"});
  // Through the proxy: the NII triple names a port nobody listens on.
  settings::SettingsValues v;
  v.Set(settings::key::LimiGetNo, "200");
  v.SetSwitch(settings::key::ProxUseIS, true);
  v.Set(settings::key::ProxyHost, "127.0.0.1");
  v.Set(settings::key::ProxyPort, std::to_string(port()));
  v.SetSwitch(settings::key::ProxUserI, true);
  v.Set(settings::key::ProxyUser, "proxyuser");
  v.Set(settings::key::ProxPassw, *settings::ProtectProxyPassword(app_.path(), "p@ss 密"));
  ASSERT_TRUE(settings::WriteSystemSettings(app_.path(), v));
  EXPECT_EQ(std::string::npos, app_.Read("Control/System.txt").find("p@ss"));
  CallOutcome out = Call(Argument("SEARCH", "BOOK", "BOOK", "TITLEKEY=\"abc\"", kRightsC, 1));
  EXPECT_EQ("$QRN$C=--JZJL: 0\r\n--FHJL: 0\r\n", out.answer);
  ASSERT_EQ(1u, Requests().size());
  std::string expression = "TITLEKEY=\"abc\"";
  std::string catp = "SEARCH " + std::string(kHandle) + " 999 CATP/1.0 000 REQUEST\r\nDatabase-names:BOOK\r\n"
                     "Small-set-element-set-names:9\r\nSmall-set-upper-bound:1\r\nLarge-set-lower-bound:200\r\n"
                     "Encoding:GBK\r\nContent-Length:15\n\n" + expression + "\r\n";
  EXPECT_EQ("POST http://127.0.0.1/catp HTTP/1.1\r\n"
            "Accept: text*/*\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\n"
            "User-Agent: session\r\n"
            "Host: 127.0.0.1:1\r\n"
            "Content-Length: " + std::to_string(catp.size()) + "\r\n"
            "Connection: close\r\n"
            "Proxy-Connection: Keep-Alive\r\n"
            "Pragma: no-cache\r\n"
            "Proxy-Authorization: Basic cHJveHl1c2VyOnBAc3Mgw9w=\r\n"
            "\r\n" + catp,
            Requests()[0]);
  // A password that does not open (another installation's) ends the call.
  v.Set(settings::key::ProxPassw, "S1" + std::string(80, 'a'));
  ASSERT_TRUE(settings::WriteSystemSettings(app_.path(), v));
  EXPECT_GBK_EQ("$QRN$W=读取配置错误", CallBare(Argument("SEARCH", "BOOK", "BOOK", "TITLEKEY=\"abc\"", kRightsC, 1)));
  EXPECT_EQ(1u, Requests().size());

  // Proxy switch off: straight to the server, no proxy line at all.
  StopServer();
  StartServer();
  WriteDefaultSettings();
  EXPECT_EQ("$QRN$C=--JZJL: 0\r\n--FHJL: 0\r\n", CallBare(Argument("SEARCH", "BOOK", "BOOK", expression, kRightsC)));
  std::vector<std::string> requests = Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(std::string::npos, requests.back().find("Proxy-"));
  EXPECT_EQ(std::string::npos, requests.back().find("Pragma"));
}

}  // namespace
}  // namespace niitest
