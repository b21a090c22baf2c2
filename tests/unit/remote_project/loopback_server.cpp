/*
 * Runs a small server on its own thread for tests. Each accepted connection is read by
 * ReadRequest, the text is stored under the mutex for request(), and the behaviour then answers.
 * The destructor sets the stop flag and joins, so a behaviour has to return before destruction can
 * finish.
 */
#include "tests/unit/remote_project/loopback_server.h"

#include <cstdlib>

namespace testing_support {

std::string ReadRequest(net::Connection& connection) {
  std::string text;
  for (;;) {
    size_t end = text.find("\r\n\r\n");
    size_t skip = 4;
    // The earlier blank line wins; npos is the largest value, so a missing one never compares as
    // earlier.
    if (end == std::string::npos || text.find("\n\n") < end) {
      end = text.find("\n\n");
      skip = 2;
    }
    if (end != std::string::npos) {
      size_t length = 0;
      size_t at = text.find("Content-Length: ");
      // Sixteen is the length of "Content-Length: "; without that header the body counts as empty.
      if (at != std::string::npos && at < end) length = std::strtoul(text.c_str() + at + 16, nullptr, 10);
      if (text.size() >= end + skip + length) return text;
    }
    if (connection.ReadSome(text, 5000) != net::Connection::Read::Data) return text;
  }
}

LoopbackServer::LoopbackServer(Behaviour behaviour)
    : listener_(net::Listener::Open(0)), behaviour_(std::move(behaviour)) {
  thread_ = std::thread([this] {
    while (!stop_) {
      // A null result leads back to the stop flag.
      std::unique_ptr<net::Connection> connection = listener_->Accept(50);
      if (!connection) continue;
      std::string request = ReadRequest(*connection);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        request_ = request;
      }
      behaviour_(*connection, request);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  thread_.join();
}

std::string LoopbackServer::request() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return request_;
}

}  // namespace testing_support
