// One TCP exchange with a server, as the remote plug-ins use it: resolve the
// host, connect, send the whole request, read until the server closes, close.
// Connect, send and every wait for reply bytes are bounded by a time-out, and
// the whole exchange by a deadline that grows with the bytes received, so a
// dead, silent or dripping server ends the exchange instead of freezing the
// caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

enum class ExchangeStatus {
  Ok,             // the server closed the connection after its reply
  NoSocket,       // no socket could be made
  ConnectFailed,  // the host did not resolve or the connection was refused
  Timeout,        // connect, send or the reply stayed silent past the time-out,
                  // or the reply came slower than the exchange's deadline allows
  ReadFailed,     // the connection broke (reset) after `reply` was read
  TooLarge,       // the reply grew past maxReplyBytes
};

struct ExchangeOptions {
  int timeoutMs = 0;                      // 0: DefaultTimeoutMs()
  size_t readPieceBytes = 30720;          // most bytes taken by one read
  size_t maxReplyBytes = 64u << 20;       // a reply beyond this is refused
  // The whole exchange may take two time-outs, and one more for every
  // paceBytes received: a reply must keep that mean pace (at the default
  // time-out some 2 kB a second, so a slow but steady 64 MB reply fits).
  size_t paceBytes = 64u << 10;
};

struct ExchangeResult {
  ExchangeStatus status = ExchangeStatus::Ok;
  std::string reply;   // what arrived (also the part read before a failure)
  int reads = 0;       // how many reads delivered bytes
};

// The time-out of one wait: TAVRIN_NET_TIMEOUT_MS when set to a positive
// number, else 30 seconds.
int DefaultTimeoutMs();

// True for a dotted IPv4 address ("127.0.0.1"); a name that merely begins
// with a digit ("163.example") is not one and is resolved as a name.
bool IsDottedAddress(std::string_view host);

// Runs one exchange. Never raises SIGPIPE.
ExchangeResult Exchange(const std::string& host, uint16_t port, std::string_view request,
                        const ExchangeOptions& options = {});

}  // namespace net
