// The stand-in project server's tables and form requests, in process.
#include <gtest/gtest.h>

#include <regex>

#include "common/contracts/form_bodies.h"
#include "standins/project-server/form_request.h"
#include "standins/project-server/http_server.h"
#include "standins/project-server/store.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"

namespace {


// The test framework builds a new fixture for each test, so every test starts with its own empty
// database. The folder is declared before the store, so the store is destroyed first and the
// folder after it.
class StandIn : public testing::Test {
 protected:
  // A failed assertion here keeps the test body from running with a null store.
  void SetUp() override { store = standin::Store::Open(dir.File("project.sqlite")); ASSERT_TRUE(store); }
  std::string Run(const std::string& body) { return standin::RunFormRequest(*store, body); }
  testing_support::TempAppDir dir;
  std::unique_ptr<standin::Store> store;
};

// This text alone is a success without rows; each row then follows with its own LF. kError stops
// before the message, so it is compared as a prefix.
const std::string kRows = "@VORMIKA@ PHP QURY IS RIGHT!\n_RIGHT_WARN_=\n";
const std::string kError = "@VORMIKA@ PHP QURY IS RIGHT!\n_ERROR_WARN_=";

TEST(MatchPattern, StarIsAnyText) {
  // A star may stand for no text, and the pattern must cover the whole value. For "*a*a" and
  // "banana" the second star has to take "nan": stopping at the nearest "a" would leave "na" over.
  struct { const char* pattern; const char* value; bool match; } cases[] = {
      {"*-0000", "Tavrin.dll-0000", true}, {"*-0000", "Tavrin.dll-0001", false}, {"*-0000", "-0000", true},
      {"a*c", "abbbc", true},              {"a*c", "abbbd", false},              {"*", "", true},
      {"abc", "abc", true},                {"abc", "abcd", false},               {"a**b", "ab", true},
      {"*a*a", "banana", true},            {"x*", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.match, standin::MatchPattern(c.pattern, c.value)) << c.pattern << " " << c.value;
}

TEST_F(StandIn, UnknownTablesAndColumnsAreRefused) {
  // Bodies are form-encoded: %3B is a semicolon, %3D an equals sign and + a blank. The id and
  // writetime columns are refused for writing because the server fills them itself.
  const std::string bodies[] = {
      "ways=NUMBER&table=sqlite_master",
      "ways=NUMBER&table=TavrinUser%3B+DROP+TABLE+TavrinUser",
      "ways=SELECT&table=TavrinUser&ntaga=password&ntagb=&ntagc=&iftagn=username&iftagc=a&begini=0&limiti=1",
      "ways=SELECT&table=TavrinUser&ntaga=content&ntagb=&ntagc=&iftagn=1%3D1+OR+username&iftagc=a&begini=0&limiti=1",
      "ways=INSERT&table=TavrinNews&taga=id&vala=5",
      "ways=INSERT&table=TavrinUser&taga=writetime&vala=1999",
      "ways=UPDATE&table=TavrinUser&setname=writetime&setvalue=x&ifname=username&ifvalue=a",
      "ways=DELETE&table=TavrinNews&ifname=rowid&ifvalue=1",
      "ways=DROP&table=TavrinUser",
      "ways=SELECT&table=TavrinUser&ntaga=content&ntagb=&ntagc=&iftagn=username&iftagc=a&begini=x&limiti=1",
  };
  for (const std::string& body : bodies) EXPECT_EQ(0u, Run(body).rfind(kError, 0)) << body;
  // The count still works and is 0, so the table has survived the DROP texts and no refused insert
  // left a row.
  EXPECT_EQ(kRows + "0\n", Run("ways=NUMBER&table=TavrinUser"));
}

// Select and Browse name their table and columns alike, and refuse alike.
TEST_F(StandIn, ReadsRefuseUnknownTablesColumnsAndNoColumns) {
  struct Case {
    const char* table;
    std::vector<std::string> columns;
    const char* refusal;
  };
  // Empty column names are skipped, so three empty names end in the same refusal as an empty list.
  // One unknown name refuses the whole request, even beside a known one.
  const Case cases[] = {
      {"NoSuchTable", {"content"}, "数据表不存在"},
      {"TavrinUser", {"content", "password"}, "字段不存在：password"},
      {"TavrinUser", {"", "", ""}, "未指定返回字段"},
      {"TavrinUser", {}, "未指定返回字段"},
  };
  for (const Case& c : cases) {
    standin::StoreAnswer selected = store->Select(c.table, c.columns, "username", "a", 0, 1);
    EXPECT_FALSE(selected.ok) << c.table;
    EXPECT_GBK_EQ(c.refusal, selected.error);
    standin::StoreAnswer browsed = store->Browse(c.table, c.columns, 0, 1);
    EXPECT_FALSE(browsed.ok) << c.table;
    EXPECT_GBK_EQ(c.refusal, browsed.error);
  }
  // Here the empty name is passed over and the known column is enough; a table without rows is
  // still a success.
  standin::StoreAnswer known = store->Browse("TavrinUser", {"", "content"}, 0, 1);
  EXPECT_TRUE(known.ok) << testing_support::Readable(known.error);
  EXPECT_TRUE(known.rows.empty());
}

TEST_F(StandIn, ValuesAreDataNeverSql) {
  ASSERT_EQ(kRows, Run(requests::InsertLogin("A000001", "1")));
  EXPECT_EQ(kRows, Run(requests::SelectWaitingMessage("x' OR '1'='1")));
  // The value decodes to x' OR '1'='1, which would be true for every row if it were pasted into
  // the statement. The request succeeds but deletes nothing, and the count below still finds the
  // one login.
  EXPECT_EQ(kRows, Run("ways=DELETE&table=TavrinLogin&ifname=vekid&ifvalue=x%27+OR+%271%27%3D%271"));
  EXPECT_EQ(kRows + "1\n", Run("ways=NUMBER&table=TavrinLogin"));
}

TEST_F(StandIn, WriteTimeIsSetOnInsertAndUpdate) {
  ASSERT_EQ(kRows, Run("ways=INSERT&table=TavrinUser&taga=username&vala=u1&tagb=content&valb=c"));
  std::string reply = Run(requests::SelectUserRow("u1"));
  // The time comes from the server's clock, so only its shape can be checked. A search is used,
  // not a full match, because the marker lines stand before the row.
  std::regex row(std::string("u1〓c〓\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\n$"));
  EXPECT_TRUE(std::regex_search(reply, row)) << testing_support::Readable(reply);
  ASSERT_EQ(kRows, Run(requests::UpdateUserContent("d", "u1")));
  reply = Run(requests::SelectUserRow("u1"));
  EXPECT_NE(std::string::npos, reply.find(std::string("u1〓d〓"))) << testing_support::Readable(reply);
}

TEST_F(StandIn, NewsIdsAreNumberedByTheServer) {
  // The receiver comes first and the sender second, as the two id queries below show. After
  // message 1 is deleted, message 2 keeps its number.
  ASSERT_EQ(kRows, Run(requests::InsertMessage("B", "A", "one")));
  ASSERT_EQ(kRows, Run(requests::InsertMessage("B", "A", "two")));
  EXPECT_EQ(kRows + "1\n2\n", Run(requests::SelectReceivedMessageIds("B")));
  ASSERT_EQ(kRows, Run(requests::DeleteMessage("1")));
  EXPECT_EQ(kRows + "2\n", Run(requests::SelectSentMessageIds("A")));
}

TEST(ParseHttpRequest, AcceptsLfCrLfAndAbsoluteTargets) {
  // One object serves all the calls, so a complete parse must replace the target and body left by
  // the one before.
  standin::HttpRequest request;
  ASSERT_EQ(standin::Parse::Complete,
            standin::ParseHttpRequest("POST http://h:1/q.php HTTP/1.1\nContent-Length: 3\n\nabc", &request));
  EXPECT_EQ("/q.php", request.target);
  EXPECT_EQ("abc", request.body);
  ASSERT_EQ(standin::Parse::Complete,
            standin::ParseHttpRequest("POST /q HTTP/1.1\r\ncontent-length: 2\r\n\r\nab", &request));
  EXPECT_EQ("/q", request.target);
  EXPECT_EQ("ab", request.body);
  // Two of nine declared bytes are there, so more input could still complete the request; a
  // negative length or a broken first line can't be mended that way and is Bad.
  EXPECT_EQ(standin::Parse::Incomplete,
            standin::ParseHttpRequest("POST /q HTTP/1.1\nContent-Length: 9\n\nab", &request));
  EXPECT_EQ(standin::Parse::Bad, standin::ParseHttpRequest("POST /q HTTP/1.1\nContent-Length: -1\n\n", &request));
  EXPECT_EQ(standin::Parse::Bad, standin::ParseHttpRequest("garbage\n\n", &request));
}

}  // namespace
