// Both stand-in servers, run as their programs, against requests no client
// of the program sends: a number no integer holds, a body past the limit, a
// client that sends half a request and waits. Each gets a clear HTTP error
// or its own wait, and the server answers the next request.
#include <gtest/gtest.h>

#include <functional>
#include <thread>  // also brings the clocks; <chrono> itself does not build with a GBK execution charset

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
  // sending, so what counts is that the exchange ends and the server goes on.
  std::string endless = "POST /q HTTP/1.1\nX-Filler: " + std::string(5u << 20, 'f');
  auto started = std::chrono::steady_clock::now();
  std::string reply = Send(endless);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2500));
  EXPECT_EQ(std::string::npos, reply.find("HTTP/1.1 200")) << reply.substr(0, 80);
  EXPECT_TRUE(StillAnswers());
}

TEST_P(StandInRequests, AHalfSentRequestDoesNotHoldTheNextClient) {
  std::thread slow([this] { Send("POST /q HTTP/1.1\nContent-Length: 100\n\nonly a part", 2500); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  auto started = std::chrono::steady_clock::now();
  std::string reply = Send(GetParam().request, 1500);
  auto took = std::chrono::steady_clock::now() - started;
  slow.join();
  EXPECT_EQ(0u, reply.rfind("HTTP/1.1 200", 0)) << reply;
  EXPECT_LT(took, std::chrono::milliseconds(1000));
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
