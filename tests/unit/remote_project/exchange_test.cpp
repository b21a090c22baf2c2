// One request round against a loopback server: what arrives, how it is
// joined and decoded, and how every failure ends.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>  // also brings the clocks; <chrono> itself does not build with a GBK execution charset

#include "platform/net/exchange.h"
#include "remote/frame/request_round.h"
#include "tests/support/gbk_print.h"
#include "tests/unit/remote_project/loopback_server.h"

namespace {

using testing_support::LoopbackServer;

// The declared length of 5 is that of "hello"; change both together. The header lines end in a
// bare LF, and the first test checks that they reach the server that way.
const std::string kRequest = "POST http://127.0.0.1/q HTTP/1.1\nContent-Length: 5\n\nhello";

// Tests that wait for a time-out would take far too long with the 30000 ms default, so 300 ms is
// used; the other options keep their defaults.
net::ExchangeOptions Quick() {
  net::ExchangeOptions options;
  options.timeoutMs = 300;
  return options;
}

// The lambda holds its own copy of the bytes, because the server calls it after this function has
// returned. It ignores the request it is given.
LoopbackServer::Behaviour Reply(std::string bytes) {
  return [bytes](net::Connection& c, const std::string&) { c.WriteAll(bytes); };
}

TEST(RequestRound, SendsTheWholeRequestAndReadsAPlainReply) {
  const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
  LoopbackServer server(Reply(reply));
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  ASSERT_TRUE(outcome.ok) << outcome.answer;
  // For a plain reply the round hands back the status line and headers too, not just the body.
  EXPECT_EQ(reply, outcome.reply);
  EXPECT_EQ(kRequest, server.request());
}

// What the server sends and what the round should return. The cut-short cases leave read empty and
// do not look at it, as they expect a failure.
struct ReplyCase {
  const char* name;
  std::string sent;
  std::string read;
};

class RoundReply : public testing::TestWithParam<ReplyCase> {};

TEST_P(RoundReply, IsReadAs) {
  LoopbackServer server(Reply(GetParam().sent));
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  ASSERT_TRUE(outcome.ok) << testing_support::Readable(outcome.answer);
  EXPECT_GBK_EQ(GetParam().read, outcome.reply);
}

// The spelling of the header decides the result. With "Transfer-Encoding" the chunks are joined
// and the headers dropped, leaving "hello"; with the lower-case form the reply comes back whole,
// chunk sizes included.
const std::string kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
const std::string kLower = "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n";

// The lengths passed to std::string matter, since a NUL would end a plain literal. In
// NulBytesTakenOut the 12 takes in the 11 written bytes and the literal's own closing NUL; three
// NULs go and nine bytes remain. An empty reply counts as a success here.
INSTANTIATE_TEST_SUITE_P(
    Replies, RoundReply,
    testing::Values(ReplyCase{"ChunkedFiveThenZero", kChunked + "5\r\nhello\r\n0\r\n\r\n", "hello"},
                    ReplyCase{"LowerCaseHeaderKeepsHeaders", kLower + "5\r\nhello\r\n0\r\n\r\n",
                              kLower + "5\r\nhello\r\n0\r\n\r\n"},
                    ReplyCase{"ContentLengthMet", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
                              "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"},
                    ReplyCase{"NulBytesTakenOut", std::string("ro\0w1\nrow2\0", 12), "row1\nrow2"},
                    ReplyCase{"EmptyReply", "", ""},
                    ReplyCase{"BinaryReplyWithoutItsNul", std::string("\0\x01\xFF\r\n\r\n\x80", 8),
                              std::string("\x01\xFF\r\n\r\n\x80", 7)}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

// A server that closes in the middle of its reply: the close is not the end.
class CutShortReply : public testing::TestWithParam<ReplyCase> {};

// The round has to notice that bytes are lacking although the connection closed in the ordinary
// way, and must not pass on the part it has.
TEST_P(CutShortReply, IsTheIncompleteReplyFailure) {
  LoopbackServer server(Reply(GetParam().sent));
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  EXPECT_FALSE(outcome.ok) << testing_support::Readable(outcome.reply);
  EXPECT_GBK_EQ(std::string(frame::kReplyBrokenAnswer), outcome.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CutShortReply,
    testing::Values(ReplyCase{"LengthNotReached",
                              "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n"
                              "@VORMIKA@ PHP QURY IS RIGHT!\n_RIGHT_WARN_=\nrow1\nrow2\n", ""},
                    ReplyCase{"ChunkCutInItsData", kChunked + "5\r\nhello\r\n4\r\nwor", ""},
                    ReplyCase{"NoLastChunk", kChunked + "5\r\nhello\r\n", ""},
                    ReplyCase{"HeaderBlockOnly", kChunked, ""},
                    ReplyCase{"ChunkSizePastTheLargestNumber",
                              kChunked + "10000000000000005\r\nhello\r\n0\r\n\r\n", ""},
                    ReplyCase{"LengthPastTheLargestNumber",
                              "HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551616\r\n\r\nhello", ""}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST(RequestRound, ADrippingServerIsEndedByTheExchangesDeadline) {
  // A byte each 10 ms, far inside the 300 ms time-out of each wait, for
  // 30 s: only the deadline of the whole exchange ends it, which the server
  // sees as the client going away before its last byte.
  std::atomic<int> written{0};
  LoopbackServer server([&written](net::Connection& c, const std::string&) {
    c.WriteAll("HTTP/1.1 200 OK\r\n\r\n");
    for (int i = 0; i < 3000 && c.WriteAll("x"); ++i) {
      ++written;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  EXPECT_FALSE(outcome.ok);
  EXPECT_GBK_EQ(std::string("$QRN$W=检索访问超时"), outcome.answer);
  EXPECT_LT(written.load(), 3000);
}

TEST(RequestRound, ASteadyReplyGetsMoreTimeForEveryPaceItKeeps) {
  // 40 pieces of 1 kB, one each 20 ms: 800 ms in all, past two time-outs of
  // 300 ms, but ahead of one time-out per 1 kB.
  LoopbackServer server([](net::Connection& c, const std::string&) {
    // 40960 is 40 times 1024, so the reply is complete with the last piece.
    c.WriteAll("HTTP/1.1 200 OK\r\nContent-Length: 40960\r\n\r\n");
    for (int i = 0; i < 40; ++i) {
      c.WriteAll(std::string(1024, 'p'));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  net::ExchangeOptions options = Quick();
  // Makes 1 kB the amount that earns another time-out. The server sends that much in about 20 ms,
  // where 300 ms are allowed.
  options.paceBytes = 1024;
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, options);
  ASSERT_TRUE(outcome.ok) << outcome.answer;
  // The 42 are the header bytes: 17 for the status line, 23 for Content-Length and 2 for the empty
  // line.
  EXPECT_EQ(40960u + 42u, outcome.reply.size());
}

TEST(RequestRound, SeventyKilobytesArriveInSeveralReadsAndJoinWhole) {
  std::string body;
  // The letters repeat after 26 bytes and 25000 is no multiple of 26, so parts joined in the wrong
  // order would not compare equal.
  for (int i = 0; i < 70 * 1024; ++i) body += static_cast<char>('a' + i % 26);
  std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  LoopbackServer server([reply](net::Connection& c, const std::string&) {
    // Written in three parts with pauses, so no single read can take it all.
    for (size_t at = 0; at < reply.size(); at += 25000) {
      c.WriteAll(std::string_view(reply).substr(at, 25000));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  // Calls the exchange directly because its result has the number of reads, which this test needs.
  net::ExchangeResult result = net::Exchange("127.0.0.1", server.port(), kRequest, Quick());
  ASSERT_EQ(net::ExchangeStatus::Ok, result.status);
  EXPECT_EQ(reply, result.reply);
  EXPECT_GE(result.reads, 3);
}

TEST(RequestRound, ReadsAreAtMostThePieceSize) {
  // No HTTP head and no length, so nothing in the reply tells where it ends.
  std::string reply(100000, 'x');
  LoopbackServer server(Reply(reply));
  net::ExchangeOptions options = Quick();
  options.readPieceBytes = 30720;
  net::ExchangeResult result = net::Exchange("127.0.0.1", server.port(), kRequest, options);
  ASSERT_EQ(net::ExchangeStatus::Ok, result.status);
  EXPECT_EQ(reply.size(), result.reply.size());
  EXPECT_GE(result.reads, 4);   // 100000 bytes cannot come in fewer reads of 30720
}

TEST(RequestRound, RefusedConnectionAnswersConnectFailed) {
  uint16_t port;
  {
    // Port 0 lets the system pick a free port. Leaving the block closes the listener, so a
    // connection to that port is refused.
    auto closed = net::Listener::Open(0);
    port = closed->port();
  }   // nothing listens there now
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", port, kRequest, Quick());
  EXPECT_FALSE(outcome.ok);
  EXPECT_GBK_EQ(std::string("$QRN$W=连接服务器失败"), outcome.answer);
}

TEST(RequestRound, SilentServerEndsWithTheTimeOutAnswer) {
  LoopbackServer server([](net::Connection& c, const std::string&) {
    std::string ignored;
    c.ReadSome(ignored, 30000);   // says nothing until the client goes away
  });
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  EXPECT_FALSE(outcome.ok);
  EXPECT_GBK_EQ(std::string("$QRN$W=检索访问超时"), outcome.answer);
}

// A close before the first byte is not a failure at this level: ok is true and the reply is empty,
// so the caller has to deal with emptiness itself.
TEST(RequestRound, ServerThatClosesWithoutReplyGivesAnEmptyReply) {
  LoopbackServer server([](net::Connection& c, const std::string&) { c.Close(); });
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  ASSERT_TRUE(outcome.ok);
  EXPECT_EQ("", outcome.reply);
}

TEST(RequestRound, ResetBeforeTheDeclaredLengthIsAFailure) {
  LoopbackServer server([](net::Connection& c, const std::string&) {
    c.WriteAll("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n@VORMIKA@ PHP QURY IS RIGHT!\n_RIGHT_WARN_=\n");
    // The pause lets the bytes reach the client before the reset, which could otherwise discard
    // them; the case under test is a reply cut off after it began.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    c.Reset();
  });
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  EXPECT_FALSE(outcome.ok) << outcome.reply;
  // Only the failure mark is checked, so the wording may differ with how the reset is seen.
  EXPECT_EQ(0u, outcome.answer.rfind("$QRN$W=", 0));
}

// Here the two declared bytes arrived before the reset, so the reply is whole and the reset no
// longer matters.
TEST(RequestRound, ResetAfterACompleteBodyKeepsTheReply) {
  const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
  LoopbackServer server([reply](net::Connection& c, const std::string&) {
    c.WriteAll(reply);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    c.Reset();
  });
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  ASSERT_TRUE(outcome.ok) << outcome.answer;
  EXPECT_EQ(reply, outcome.reply);
}

// 3 MB against a limit of 1 MB. The reply is refused as a whole and not cut to the limit.
TEST(RequestRound, AReplyPastTheLimitIsRefused) {
  LoopbackServer server(Reply(std::string(3 << 20, 'z')));   // 3 MB
  net::ExchangeOptions options = Quick();
  options.maxReplyBytes = 1 << 20;
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, options);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(0u, outcome.answer.rfind("$QRN$W=", 0));
}

// Uses the default limit, which must therefore stay at 4 MB or more.
TEST(RequestRound, AFewMegabytesWithinTheLimitArriveWhole) {
  std::string reply(4 << 20, 'y');
  LoopbackServer server(Reply(reply));
  frame::RoundOutcome outcome = frame::RunExchangeRound("127.0.0.1", server.port(), kRequest, Quick());
  ASSERT_TRUE(outcome.ok) << outcome.answer;
  EXPECT_EQ(reply.size(), outcome.reply.size());
}

// The other servers are reached by a dotted address; this name has to be looked up first.
TEST(RequestRound, HostNamesResolve) {
  LoopbackServer server(Reply("ok"));
  frame::RoundOutcome outcome = frame::RunExchangeRound("localhost", server.port(), kRequest, Quick());
  ASSERT_TRUE(outcome.ok) << outcome.answer;
  EXPECT_EQ("ok", outcome.reply);
}

// The .invalid ending is reserved and does not resolve, and the leading 163 must not make the name
// pass for a number. Port 0, which ReadPort returns for unusable text, ends in the same answer.
TEST(RequestRound, UnknownNameAndPortZeroFailToConnect) {
  EXPECT_GBK_EQ(std::string("$QRN$W=连接服务器失败"),
                frame::RunExchangeRound("163.invalid", 80, kRequest, Quick()).answer);
  EXPECT_GBK_EQ(std::string("$QRN$W=连接服务器失败"), frame::RunExchangeRound("127.0.0.1", 0, kRequest, Quick()).answer);
}

// Four numbers are needed: "1.2.3" is not numeric here, nor are names that merely begin with
// digits.
TEST(IsDottedAddress, OnlyARealDottedAddressIsNumeric) {
  EXPECT_TRUE(net::IsDottedAddress("127.0.0.1"));
  EXPECT_TRUE(net::IsDottedAddress("0.0.0.0"));
  EXPECT_FALSE(net::IsDottedAddress("163.example"));
  EXPECT_FALSE(net::IsDottedAddress("163.com"));
  EXPECT_FALSE(net::IsDottedAddress("localhost"));
  EXPECT_FALSE(net::IsDottedAddress("1.2.3"));
  EXPECT_FALSE(net::IsDottedAddress(""));
}

TEST(ReadPort, LeadingDigitsAsThePortAndZeroWhenUnusable) {
  const std::pair<const char*, uint16_t> cases[] = {
      {"80", 80}, {"8080x", 8080}, {" 81", 81}, {"", 0}, {"abc", 0}, {"65535", 65535}, {"65536", 0}, {"65537", 0}, {"99999", 0}, {"-1", 0},
  };
  for (const auto& [text, port] : cases) EXPECT_EQ(port, frame::ReadPort(text)) << text;
}

TEST(DefaultTimeout, ReadsTheEnvironmentSetting) {
  ::setenv("TAVRIN_NET_TIMEOUT_MS", "1234", 1);
  // The setting is read at the call and not remembered: the three calls in this test follow the
  // changes made between them.
  EXPECT_EQ(1234, net::DefaultTimeoutMs());
  ::setenv("TAVRIN_NET_TIMEOUT_MS", "nonsense", 1);
  // Text that is no number gives the same 30000 ms as a missing setting.
  EXPECT_EQ(30000, net::DefaultTimeoutMs());
  ::unsetenv("TAVRIN_NET_TIMEOUT_MS");
  EXPECT_EQ(30000, net::DefaultTimeoutMs());
}

}  // namespace
