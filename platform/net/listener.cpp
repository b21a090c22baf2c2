/*
 * Serves loopback connections on blocking sockets, with poll in front of accept and recv to limit
 * the wait. Listener::Open returns a listener that is already bound, and Accept wraps each new
 * descriptor in a Connection, which owns it until Close, Reset or destruction. A descriptor of -1
 * marks a closed connection, so closing twice does nothing and later reads or writes fail.
 */
#include "platform/net/listener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

Connection::~Connection() { Close(); }

void Connection::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// The linger option must be set before Close, because close is what acts on it; data not yet sent
// is discarded.
void Connection::Reset() {
  if (fd_ < 0) return;
  linger hard{1, 0};   // close at once with RST
  ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  Close();
}

// Makes at most one recv, so a request may take several calls. An interrupted wait is reported as
// Timeout, which lets the caller simply try again.
Connection::Read Connection::ReadSome(std::string& into, int timeoutMs, size_t most) {
  if (fd_ < 0) return Read::Failed;
  pollfd p{fd_, POLLIN, 0};
  int ready = ::poll(&p, 1, timeoutMs);
  if (ready == 0) return Read::Timeout;
  if (ready < 0) return errno == EINTR ? Read::Timeout : Read::Failed;
  std::string buffer(most, '\0');
  ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
  if (n > 0) {
    into.append(buffer.data(), static_cast<size_t>(n));
    return Read::Data;
  }
  if (n == 0) return Read::Closed;
  return errno == EINTR ? Read::Timeout : Read::Failed;
}

bool Connection::WriteAll(std::string_view bytes) {
  size_t sent = 0;
  while (fd_ >= 0 && sent < bytes.size()) {
    ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  // Empty text succeeds on an open connection and fails on a closed one.
  return fd_ >= 0;
}

std::unique_ptr<Listener> Listener::Open(uint16_t port, std::string* error) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    if (error) *error = std::string("socket: ") + std::strerror(errno);
    return nullptr;
  }
  int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0) {
    // The reason is taken before close, which may change errno.
    if (error) *error = std::string("bind/listen: ") + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  // With port 0 the kernel picks the port during bind; reading the address back gives port() the
  // real number.
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return std::unique_ptr<Listener>(new Listener(fd, ntohs(address.sin_port)));
}

Listener::~Listener() {
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<Connection> Listener::Accept(int timeoutMs) {
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) <= 0) return nullptr;
  int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<Connection>(fd);
}

}  // namespace net
