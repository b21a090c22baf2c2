// TavrinRomate loaded as a shared library against a loopback peer that
// answers badly: a reply cut short, a NUL inside the rows, a server that
// drips its bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>  // also brings the clocks; <chrono> itself does not build with a GBK execution charset

#include "common/contracts/romate_call.h"
#include "platform/plugin/plugin.h"
#include "remote/frame/request_round.h"
#include "common/contracts/form_bodies.h"
#include "tests/support/gbk_print.h"
#include "tests/support/temp_app_dir.h"
#include "tests/unit/remote_project/loopback_server.h"

namespace {

using testing_support::LoopbackServer;

// What follows the LF of the marker line counts as rows, so the tests append their rows straight
// to this text.
const std::string kSuccess = "@VORMIKA@ PHP QURY IS RIGHT!\n_RIGHT_WARN_=\n";
const std::string kChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// The status must be Ok even for a broken reply, since such failures come back as text in the
// answer.
std::string CallAgainst(const LoopbackServer& server) {
  testing_support::TempAppDir app;
  std::string argument = contracts::RomateArgument({app.path(), "/q", "127.0.0.1", std::to_string(server.port())},
                                                   requests::BrowseUsers(0));
  plugin::CallResult result = plugin::CallPlugin(testing_support::BuiltAppDir(), "TavrinRomate", argument);
  EXPECT_EQ(plugin::Status::Ok, result.status);
  return result.answer;
}

// The length counts bytes, so a NUL inside the body is counted like any other byte.
std::string WithLength(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The size is written in hex: the success text with two short rows is 43 + 10 = 53 bytes, so its
// chunk starts with 35.
std::string Chunk(const std::string& data) {
  char size[16];
  std::snprintf(size, sizeof size, "%zx\r\n", data.size());
  return size + data + "\r\n";
}

struct BadReply {
  const char* name;
  std::string sent;
  std::string answer;
};

class RomateBadReply : public testing::TestWithParam<BadReply> {};

TEST_P(RomateBadReply, Answers) {
  const std::string sent = GetParam().sent;
  LoopbackServer server([sent](net::Connection& c, const std::string&) { c.WriteAll(sent); });
  EXPECT_GBK_EQ(GetParam().answer, CallAgainst(server));
}

// The first case promises 5000 body bytes and sends 53, the second lacks the closing 0 chunk; both
// must give the broken-reply answer instead of the rows that did arrive. The NUL case passes its
// length, 11, because a string built from the bare literal would end at the NUL. The plug-in drops
// the NUL, so ro and w1 join to row1.
INSTANTIATE_TEST_SUITE_P(
    Replies, RomateBadReply,
    testing::Values(
        BadReply{"CloseBeforeTheContentLength",
                 "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + kSuccess + "row1\nrow2\n",
                 frame::kReplyBrokenAnswer},
        BadReply{"CloseBeforeTheLastChunk", kChunkedHead + Chunk(kSuccess + "row1\nrow2\n"),
                 frame::kReplyBrokenAnswer},
        BadReply{"WholeChunkedReply", kChunkedHead + Chunk(kSuccess + "row1\nrow2\n") + "0\r\n\r\n",
                 "$QRN$C=row1\nrow2\n"},
        BadReply{"NulInsideARow", WithLength(kSuccess + std::string("ro\0w1\nrow2\n", 11)), "$QRN$C=row1\nrow2\n"}),
    [](const testing::TestParamInfo<BadReply>& info) { return info.param.name; });

TEST(RomateSlowPeer, ADrippingServerEndsInTheTimeOutAnswer) {
  // Each byte well inside the wait's time-out; the peer would drip for 20 s
  // and then close with whole rows. The time-out answer, with the peer cut
  // off before its end, shows that the exchange's deadline ended it.
  std::atomic<int> written{0};
  LoopbackServer server([&written](net::Connection& c, const std::string&) {
    c.WriteAll("HTTP/1.1 200 OK\r\n\r\n" + kSuccess);
    for (int i = 0; i < 200 && c.WriteAll("r"); ++i) {
      ++written;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  ::setenv("TAVRIN_NET_TIMEOUT_MS", "500", 1);
  std::string answer = CallAgainst(server);
  ::unsetenv("TAVRIN_NET_TIMEOUT_MS");
  EXPECT_GBK_EQ(std::string("$QRN$W=服务器应答超时"), answer);   // the project client's own words
  EXPECT_LT(written.load(), 200);
}

}  // namespace
