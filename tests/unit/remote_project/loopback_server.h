// A one-connection-at-a-time server on 127.0.0.1 for the exchange tests: it
// reads each whole request and then lets the test's behaviour answer it
// (write bytes in pieces, close, reset, stay silent).
#pragma once

#include <atomic>
#include <mutex>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/listener.h"

namespace testing_support {

class LoopbackServer {
 public:
  using Behaviour = std::function<void(net::Connection&, const std::string& request)>;
  explicit LoopbackServer(Behaviour behaviour);
  ~LoopbackServer();
  uint16_t port() const { return listener_->port(); }
  // The last request received.
  std::string request() const;
  bool stopping() const { return stop_; }

 private:
  std::unique_ptr<net::Listener> listener_;
  Behaviour behaviour_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string request_;
  std::thread thread_;
};

// Reads from the connection until the request's header block and its
// Content-Length body have arrived (or the peer stops sending).
std::string ReadRequest(net::Connection& connection);

}  // namespace testing_support
