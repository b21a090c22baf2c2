// A relay in front of the stand-in project server: every request passes to
// the stand-in, and the reply to the requests that hold a given text is
// changed on its way back (a row dropped, a count replaced, a failure put
// in). The main program is pointed at the relay through Tavrin.sys.
#pragma once

#include <functional>
#include <string>

#include "tests/unit/remote_project/loopback_server.h"

namespace e2e {

// The body of an HTTP reply, and a reply around a body.
std::string BodyOf(const std::string& reply);
std::string WithBody(const std::string& body);

class Relay {
 public:
  // change(body, nth) gets the body of the nth reply (from 1) to a request
  // that holds match, and answers the body to send instead.
  using Change = std::function<std::string(const std::string& body, int nth)>;
  Relay(uint16_t target, std::string match, Change change);
  uint16_t port() const { return server_.port(); }

 private:
  int matched_ = 0;
  testing_support::LoopbackServer server_;
};

// The project-server reply of a failure: the success line and an error.
std::string ServerError(const std::string& message);

}  // namespace e2e
