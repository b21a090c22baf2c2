/*
 * Each request is forwarded to the target port on loopback and its reply sent back, with the body
 * rewritten by change when the request holds match.
 */
#include "tests/e2e/login/relay.h"

#include "platform/net/exchange.h"

namespace e2e {

std::string BodyOf(const std::string& reply) {
  size_t end = reply.find("\r\n\r\n");
  return end == std::string::npos ? reply : reply.substr(end + 4);
}

std::string WithBody(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

Relay::Relay(uint16_t target, std::string match, Change change)
    : server_([this, target, match, change](net::Connection& c, const std::string& request) {
        std::string reply = net::Exchange("127.0.0.1", target, request).reply;
        // Only matching requests are counted, so the first gives nth 1. WithBody writes a new
        // Content-Length, as the changed body may differ in size.
        if (request.find(match) != std::string::npos) reply = WithBody(change(BodyOf(reply), ++matched_));
        c.WriteAll(reply);
      }) {}

std::string ServerError(const std::string& message) {
  return "@VORMIKA@ PHP QURY IS RIGHT!\n_ERROR_WARN_=" + message + "\n";
}

}  // namespace e2e
