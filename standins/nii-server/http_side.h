// The stand-in's HTTP side: one POST per connection, the CATP message in its
// body, one reply, then the connection is closed; and the failure switches
// that make it answer the way a broken server would.
#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/listener.h"
#include "standins/nii-server/catp_service.h"

namespace niistandin {

enum class FailMode {
  None,
  ServiceStop,   // a CATP reply that says "Service stop"
  ServerError,   // a CATP reply that says "Server error"
  Empty,         // close without a single byte
  NoFinalLf,     // the normal reply without its last LF
  Silent,        // keep the connection open and never answer
};

// "service-stop", "server-error", "empty", "no-final-lf", "silent".
std::optional<FailMode> ParseFailMode(std::string_view text);

struct ServeOptions {
  FailMode fail = FailMode::None;
  std::string failCommand;     // only requests of this CATP command fail
  std::string failDatabase;    // only SEARCH requests on this database fail
  int failAfter = 0;           // the first n requests are answered normally
  std::string cannedReply;     // when set: the CATP reply to every request
  bool chunked = false;        // send the body in the chunked transfer coding
  std::string proxyAuth;       // "user:password" a request must carry as Proxy-Authorization
  std::string logFile;         // one line per request: command, TAB, what varies
  std::string dumpFolder;      // every request text saved as NNNN.txt
};

struct HttpRequest {
  std::string head;   // request line and header lines
  std::string body;
};
enum class Parse { Complete, Incomplete, Bad };
// A complete POST: header block ended by an empty line (LF or CR LF) and a
// body of its Content-Length.
Parse ParseHttpRequest(std::string_view text, HttpRequest* request);
// A header's value from the head ("Name: value", name without case).
std::string HeaderValue(std::string_view head, std::string_view name);
// Every value of a header, in order.
std::vector<std::string> HeaderValues(std::string_view head, std::string_view name);

// Serves until stop becomes non-zero.
void Serve(net::Listener& listener, CatpService& service, const ServeOptions& options,
           const volatile std::sig_atomic_t& stop);

}  // namespace niistandin
