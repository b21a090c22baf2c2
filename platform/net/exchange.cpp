/*
 * Runs one exchange as a straight line of steps on a non-blocking socket: each call is tried
 * first, and poll is entered only when the kernel says the call would block. A single Deadline,
 * started before the socket is made, sets the length of every poll, so time spent connecting or
 * sending leaves less for reading. The helpers report failure by an enum, a bool or an out
 * parameter, and Exchange turns that into the status of its result. The Socket object closes the
 * descriptor on whichever path Exchange returns.
 */
#include "platform/net/exchange.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace net {
namespace {

constexpr int kDefaultTimeoutMs = 30000;

class Socket {
 public:
  // SOCK_NONBLOCK is what lets WaitFor bound connect, send and recv; on a blocking socket they
  // could hang before poll is reached.
  Socket() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The monotonic clock does not jump when the system time is set, so a deadline is neither
// stretched nor cut short.
int64_t NowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The exchange's overall deadline: two time-outs from the start, and one
// more for every paceBytes received so far.
class Deadline {
 public:
  // A pace of 0 becomes 1 because NextWaitMs divides by it.
  Deadline(int timeoutMs, size_t paceBytes)
      : start_(NowMs()), timeoutMs_(timeoutMs), paceBytes_(paceBytes > 0 ? paceBytes : 1) {}
  // How long the next wait may be: the time-out, or less as the deadline
  // nears; 0 once it has passed.
  int NextWaitMs(size_t received) const {
    // Only whole paces count: with 30000 ms and 65536 bytes, 65535 received bytes still allow
    // 60000 ms in all, and 65536 allow 90000 ms. The product is formed in 64 bits so that a large
    // reply cannot overflow int.
    int64_t allowed = static_cast<int64_t>(timeoutMs_) * (2 + static_cast<int64_t>(received / paceBytes_));
    int64_t left = start_ + allowed - NowMs();
    if (left <= 0) return 0;
    // With a 30000 ms time-out and no bytes after 50000 ms, 10000 ms are left, and that is the
    // wait.
    return left < timeoutMs_ ? static_cast<int>(left) : timeoutMs_;
  }

 private:
  int64_t start_;
  int timeoutMs_;
  size_t paceBytes_;
};

// Waits for the events; false on time-out or failure of the wait itself.
bool WaitFor(int fd, short events, int timeoutMs) {
  // A passed deadline arrives here as 0; a negative value must not reach poll, which would wait
  // without limit.
  if (timeoutMs <= 0) return false;
  pollfd p{fd, events, 0};
  for (;;) {
    int n = ::poll(&p, 1, timeoutMs);
    // Error and hang-up events count as ready too, so true means only that the next call will not
    // block; that call then reports the error.
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

bool Resolve(const std::string& host, in_addr* address) {
  if (IsDottedAddress(host)) return ::inet_pton(AF_INET, host.c_str(), address) == 1;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // No service is passed because only the address is used, the first one found; Connect fills in
  // the port.
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
  *address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  ::freeaddrinfo(found);
  return true;
}

enum class Connected { Yes, Refused, TimedOut };

Connected Connect(int fd, in_addr address, uint16_t port, int timeoutMs) {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(port);
  target.sin_addr = address;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) return Connected::Yes;
  if (errno != EINPROGRESS && errno != EINTR) return Connected::Refused;
  // The socket becomes writable when a pending connect ends, whether it succeeded or failed;
  // SO_ERROR below tells which.
  if (!WaitFor(fd, POLLOUT, timeoutMs)) return Connected::TimedOut;
  int error = 0;
  socklen_t length = sizeof error;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
    return Connected::Refused;
  return Connected::Yes;
}

// Sends every byte; the status that ends the exchange otherwise.
bool SendAll(int fd, std::string_view bytes, const Deadline& deadline, ExchangeStatus* failure) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // One send may take only part of the bytes, so sent advances by n. MSG_NOSIGNAL turns a broken
    // connection into an error return instead of a signal.
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // No reply bytes count yet, so sending must finish within two time-outs of the start.
      if (!WaitFor(fd, POLLOUT, deadline.NextWaitMs(0))) {
        *failure = ExchangeStatus::Timeout;
        return false;
      }
      continue;
    }
    *failure = ExchangeStatus::ReadFailed;
    return false;
  }
  return true;
}

}  // namespace

int DefaultTimeoutMs() {
  if (const char* text = std::getenv("TAVRIN_NET_TIMEOUT_MS")) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // The whole text must be a number from 1 to 3600000: "500ms" stops at the 'm' and falls back
    // to the default.
    if (end != text && *end == '\0' && value > 0 && value <= 3600000) return static_cast<int>(value);
  }
  return kDefaultTimeoutMs;
}

bool IsDottedAddress(std::string_view host) {
  // inet_pton needs a terminating NUL, which a string_view does not promise.
  std::string text(host);
  in_addr address{};
  return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

ExchangeResult Exchange(const std::string& host, uint16_t port, std::string_view request,
                        const ExchangeOptions& options) {
  ExchangeResult result;
  const int timeoutMs = options.timeoutMs > 0 ? options.timeoutMs : DefaultTimeoutMs();
  const size_t piece = options.readPieceBytes > 0 ? options.readPieceBytes : 30720;
  const Deadline deadline(timeoutMs, options.paceBytes);

  Socket socket;
  if (socket.fd() < 0) {
    result.status = ExchangeStatus::NoSocket;
    return result;
  }
  in_addr address{};
  if (port == 0 || !Resolve(host, &address)) {
    result.status = ExchangeStatus::ConnectFailed;
    return result;
  }
  switch (Connect(socket.fd(), address, port, deadline.NextWaitMs(0))) {
    case Connected::Yes: break;
    case Connected::Refused: result.status = ExchangeStatus::ConnectFailed; return result;
    case Connected::TimedOut: result.status = ExchangeStatus::Timeout; return result;
  }
  ExchangeStatus failure = ExchangeStatus::Ok;
  if (!SendAll(socket.fd(), request, deadline, &failure)) {
    result.status = failure;
    return result;
  }

  std::string buffer(piece, '\0');
  for (;;) {
    ssize_t n = ::recv(socket.fd(), buffer.data(), buffer.size(), 0);
    if (n > 0) {
      // Checked before appending, so the reply never exceeds the limit. With a limit of 100 and 90
      // bytes held, a piece of 20 is dropped whole and the 90 stay in the result; a reply of
      // exactly 100 passes.
      if (result.reply.size() + static_cast<size_t>(n) > options.maxReplyBytes) {
        result.status = ExchangeStatus::TooLarge;
        return result;
      }
      result.reply.append(buffer.data(), static_cast<size_t>(n));
      ++result.reads;
      continue;
    }
    if (n == 0) return result;   // the server closed: the reply is complete
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // Passing the reply's size is what extends the deadline as bytes arrive.
      if (!WaitFor(socket.fd(), POLLIN, deadline.NextWaitMs(result.reply.size()))) {
        result.status = ExchangeStatus::Timeout;
        return result;
      }
      continue;
    }
    result.status = ExchangeStatus::ReadFailed;
    return result;
  }
}

}  // namespace net
