// The listening side of a TCP exchange on 127.0.0.1, for the stand-in
// servers and the tests' loopback servers: accept a connection, read the
// request as it arrives, write the reply, close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace net {

class Connection {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  enum class Read { Data, Closed, Failed, Timeout };
  // Waits at most timeoutMs (negative: no limit) and appends what arrives.
  Read ReadSome(std::string& into, int timeoutMs, size_t most = 65536);
  // Writes every byte; false when the peer went away.
  bool WriteAll(std::string_view bytes);
  // Closes the connection at once (the peer sees the end without a reply).
  void Close();
  // Closes with a reset instead of an orderly end.
  void Reset();

 private:
  int fd_;
};

class Listener {
 public:
  // Listens on 127.0.0.1:port (0: any free port); nullptr and *error on failure.
  static std::unique_ptr<Listener> Open(uint16_t port, std::string* error = nullptr);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  uint16_t port() const { return port_; }
  // Waits at most timeoutMs (negative: no limit) for a connection; nullptr on
  // time-out or when a signal interrupted the wait.
  std::unique_ptr<Connection> Accept(int timeoutMs);

 private:
  Listener(int fd, uint16_t port) : fd_(fd), port_(port) {}
  int fd_;
  uint16_t port_;
};

}  // namespace net
