// Both stand-in servers, run as their programs, against requests no client
// of the program sends: a number no integer holds, a body past the limit, a
// client that sends half a request and waits. Each gets a clear HTTP error
// or its own wait, and the server answers the next request.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "platform/net/exchange.h"
#include "standins/common/http_requests.h"
#include "standins/nii-server/launch.h"
#include "standins/project-server/launch.h"
#include "tests/support/temp_app_dir.h"

namespace {

TEST(ParseContentLength, DigitsWithinTheLimitOnly) {
  struct Case {
    const char* value;
    std::optional<size_t> length;
  } cases[] = {
      {"0", 0},          {"42", 42},         {" 17\r", 17},           {"4194304", 4194304},
      {"4194305", {}},   {"", {}},           {"-1", {}},              {"12a", {}},
      {"0x10", {}},      {"9999999999999999999999999", {}},           {"18446744073709551617", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.length, standin::ParseContentLength(c.value)) << c.value;
}

// A client that sends part of a request and then holds its connection.
class HalfSent {
 public:
  HalfSent(uint16_t port, const std::string& part) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sent_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
            ::send(fd_, part.data(), part.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(part.size());
  }
  ~HalfSent() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool sent() const { return sent_; }
  // Nothing has come back, not even the end of the connection.
  bool stillWaiting() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
  }

 private:
  int fd_;
  bool sent_ = false;
};

struct Server {
  const char* name;
  std::function<std::unique_ptr<standin::ServerProcess>(const std::string& dataDir)> start;
  std::string request;   // one the server answers with 200
};

void PrintTo(const Server& server, std::ostream* out) { *out << server.name; }

std::string Post(const std::string& body) {
  return "POST /q HTTP/1.1\nHost: 127.0.0.1\nContent-Length: " + std::to_string(body.size()) + "\n\n" + body;
}

class StandInRequests : public testing::TestWithParam<Server> {
 protected:
  void SetUp() override {
    server_ = GetParam().start(data_.path());
    ASSERT_TRUE(server_);
  }
  void TearDown() override {
    if (server_) {
      EXPECT_EQ(0, server_->Stop());
    }
  }
  std::string Send(const std::string& text, int timeoutMs = 3000) {
    net::ExchangeOptions options;
    options.timeoutMs = timeoutMs;
    return net::Exchange("127.0.0.1", server_->port(), text, options).reply;
  }
  bool StillAnswers() { return Send(GetParam().request).rfind("HTTP/1.1 200", 0) == 0; }

  testing_support::TempAppDir data_;
  std::unique_ptr<standin::ServerProcess> server_;
};

TEST_P(StandInRequests, AHugeContentLengthIsRefusedAndTheServerStaysUp) {
  for (const char* length : {"9999999999999999999999999", "18446744073709551616", "5000000", "12x"}) {
    std::string reply = Send(std::string("POST /q HTTP/1.1\nContent-Length: ") + length + "\n\nabc");
    EXPECT_EQ(0u, reply.rfind("HTTP/1.1 400", 0)) << length << ": " << reply;
    ASSERT_TRUE(StillAnswers()) << "after " << length;
  }
}

// Two lengths that disagree leave the end of the body open; the same length
// twice is one length.
TEST_P(StandInRequests, TwoDifferentContentLengthsAreRefused) {
  const std::string body = GetParam().request.substr(GetParam().request.find("\n\n") + 2);
  const std::string size = std::to_string(body.size());
  const std::string twice = "POST /q HTTP/1.1\nContent-Length: " + size + "\nContent-Length: " + size + "\n\n" + body;
  EXPECT_EQ(0u, Send(twice).rfind("HTTP/1.1 200", 0));
  for (const std::string& second : {std::string("3"), std::to_string(body.size() + 1)}) {
    const std::string request =
        "POST /q HTTP/1.1\nContent-Length: " + size + "\ncontent-length: " + second + "\n\n" + body;
    std::string reply = Send(request);
    EXPECT_EQ(0u, reply.rfind("HTTP/1.1 400", 0)) << second << ": " << reply;
    ASSERT_TRUE(StillAnswers()) << "after " << second;
  }
}

TEST_P(StandInRequests, ARequestPastTheLimitIsCutOffAndTheServerStaysUp) {
  // A header block that never ends: the size bound, not a declared length,
  // stops it. The refusal may be lost in the reset of a client still
  // sending, so what counts is that the server cuts the request off (the
  // refusal, or a reset while the client still sends) rather than ending it
  // silently at its wait's deadline, and goes on.
  std::string endless = "POST /q HTTP/1.1\nX-Filler: " + std::string(5u << 20, 'f');
  net::ExchangeOptions options;
  options.timeoutMs = 30000;
  net::ExchangeResult result = net::Exchange("127.0.0.1", server_->port(), endless, options);
  EXPECT_TRUE(result.status == net::ExchangeStatus::ReadFailed || result.reply.rfind("HTTP/1.1 413", 0) == 0)
      << static_cast<int>(result.status) << ": " << result.reply.substr(0, 80);
  EXPECT_TRUE(StillAnswers());
}

TEST_P(StandInRequests, AHalfSentRequestDoesNotHoldTheNextClient) {
  // The half request is in before the next client connects: connections
  // are accepted in the order they came.
  HalfSent slow(server_->port(), "POST /q HTTP/1.1\nContent-Length: 100\n\nonly a part");
  ASSERT_TRUE(slow.sent());
  // Waited for longer than the server waits for the rest of a request: a
  // server that served one client at a time would first end the half one.
  std::string reply = Send(GetParam().request, 2 * standin::kRequestDeadlineMs);
  EXPECT_EQ(0u, reply.rfind("HTTP/1.1 200", 0)) << reply;
  EXPECT_TRUE(slow.stillWaiting()) << "the half-sent request was ended before the next was answered";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, StandInRequests,
    testing::Values(
        Server{"ProjectServer",
               [](const std::string& data) {
                 return standin::ServerProcess::Start(standin::ProjectServerProgram(),
                                                      {"--data", data, "--port", "0"});
               },
               Post("ways=NUMBER&table=TavrinUser")},
        Server{"NiiServer",
               [](const std::string&) {
                 return niistandin::StartNiiServer({"--catalogue", niistandin::FixtureCatalogue(), "--port", "0"});
               },
               Post("GETHANDLE 0000000000 000 CATP/1.0 000\nAuthenticate:user,pass\n")}),
    [](const testing::TestParamInfo<Server>& info) { return info.param.name; });

}  // namespace
