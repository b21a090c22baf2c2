// The stand-in's HTTP side: one request per connection (request line with an
// absolute or a plain target, LF or CR LF line ends, Content-Length body),
// one reply, then the connection is closed. Failure modes make it answer
// the way a broken server would.
#pragma once

#include <csignal>
#include <string>
#include <string_view>

#include "platform/net/listener.h"
#include "standins/project-server/store.h"

namespace standin {

enum class FailMode {
  None,        // answer every request
  NoSuccess,   // a reply without the success line
  Error,       // the success line and an error marker
  Close,       // close the connection without a reply
  Silent,      // keep the connection open and say nothing
  Chunked,     // answer normally, in the chunked transfer coding
};

// "none", "no-success", "error", "close", "silent", "chunked"; false when unknown.
bool ParseFailMode(std::string_view text, FailMode* mode);

struct HttpRequest {
  std::string method;
  std::string target;
  std::string body;
};

// Parses a complete request text; false when it is not one (yet).
enum class Parse { Complete, Incomplete, Bad };
Parse ParseHttpRequest(std::string_view text, HttpRequest* request);

class FailSwitch;

// Serves connections until stop becomes non-zero; the switch says which
// requests are answered as a broken server would.
void Serve(net::Listener& listener, Store& store, FailSwitch& failure, const volatile std::sig_atomic_t& stop);

}  // namespace standin
