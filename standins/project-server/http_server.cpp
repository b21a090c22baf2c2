#include "standins/project-server/http_server.h"

#include <cctype>
#include <mutex>
#include <thread>  // also brings the clocks; <chrono> itself does not build with a GBK execution charset

#include "common/pieces.h"
#include "standins/common/http_requests.h"
#include "standins/project-server/fail_switch.h"
#include "standins/project-server/form_request.h"

namespace standin {
namespace {

constexpr int kSilentMostMs = 120000;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string HttpReply(int status, std::string_view reason, std::string_view body) {
  std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n";
  reply += "Content-Type: text/html; charset=GBK\r\n";
  reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  reply += "Connection: close\r\n\r\n";
  reply += body;
  return reply;
}

// An empty body skips the loop and sends the last chunk alone, since a chunk of size 0 means the
// end.
std::string ChunkedReply(std::string_view body) {
  std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=GBK\r\n";
  reply += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  static constexpr char kHex[] = "0123456789abcdef";
  constexpr size_t kChunk = 7;   // small, so every reply spans several chunks
  for (size_t at = 0; at < body.size(); at += kChunk) {
    std::string_view part = body.substr(at, kChunk);
    // One hex digit is enough only while kChunk is 15 or less. A body of 16 bytes goes out as
    // chunks of 7, 7 and 2.
    reply += kHex[part.size() & 15];
    reply += "\r\n";
    reply += part;
    reply += "\r\n";
  }
  reply += "0\r\n\r\n";
  return reply;
}

// Reading goes on so that a client hanging up is noticed; each round also looks at stop and the
// clock again.
void StaySilent(net::Connection& connection, const volatile std::sig_atomic_t& stop) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSilentMostMs);
  std::string ignored;
  while (!stop && std::chrono::steady_clock::now() < until) {
    net::Connection::Read r = connection.ReadSome(ignored, 200);
    if (r == net::Connection::Read::Closed || r == net::Connection::Read::Failed) return;
    ignored.clear();
  }
}

// Connections are read side by side; the tables answer one request at a time.
std::mutex g_answering;

void Handle(net::Connection& connection, Store& store, FailSwitch& failure, const volatile std::sig_atomic_t& stop) {
  std::string text;
  HttpRequest request;
  RequestRead read = ReadRequest(connection, text, [&request](std::string_view sofar, bool* bad) {
    Parse parse = ParseHttpRequest(sofar, &request);
    *bad = parse == Parse::Bad;
    return parse == Parse::Complete;
  }, stop);
  if (read == RequestRead::Bad) {
    connection.WriteAll(RefusalReply(400, "Bad Request"));
    return;
  }
  if (read == RequestRead::TooLarge) {
    connection.WriteAll(RefusalReply(413, "Payload Too Large"));
    return;
  }
  // What is left here is a read that ended without a complete request; it gets no reply.
  if (read != RequestRead::Complete) return;
  // Taken only after the request has been read, so a slow sender does not block the others. It
  // covers the switch's count, the store call and the writing of the reply.
  std::unique_lock<std::mutex> lock(g_answering);
  if (request.method != "POST") {
    connection.WriteAll(HttpReply(405, "Method Not Allowed", "POST only"));
    return;
  }
  // Other methods have returned above, so only POST requests are counted. Close, Silent, NoSuccess
  // and Error do not run the request: an INSERT answered that way leaves the tables unchanged.
  switch (failure.ModeFor(request.body)) {
    case FailMode::Close: connection.Close(); return;
    case FailMode::Silent:
      // A silent server holds its connection without holding up the others.
      lock.unlock();
      StaySilent(connection, stop);
      return;
    // Status 200 with the row marker but without kSuccessLine, so only a client that checks for
    // that line notices.
    case FailMode::NoSuccess:
      connection.WriteAll(HttpReply(200, "OK", "<html><body>_RIGHT_WARN_=\n</body></html>"));
      return;
    case FailMode::Error:
      connection.WriteAll(HttpReply(200, "OK", ErrorReply("服务器维护中")));
      return;
    case FailMode::Chunked: connection.WriteAll(ChunkedReply(RunFormRequest(store, request.body))); return;
    case FailMode::None: connection.WriteAll(HttpReply(200, "OK", RunFormRequest(store, request.body))); return;
  }
}

}  // namespace

// Names must match exactly; *mode keeps its value when none does.
bool ParseFailMode(std::string_view text, FailMode* mode) {
  static const std::pair<std::string_view, FailMode> kModes[] = {
      {"none", FailMode::None},   {"no-success", FailMode::NoSuccess}, {"error", FailMode::Error},
      {"close", FailMode::Close}, {"silent", FailMode::Silent},        {"chunked", FailMode::Chunked},
  };
  for (const auto& [name, value] : kModes)
    if (text == name) {
      *mode = value;
      return true;
    }
  return false;
}

Parse ParseHttpRequest(std::string_view text, HttpRequest* request) {
  // The header block ends at the first empty line, LF or CR LF.
  size_t position = 0;
  std::vector<std::string_view> lines;
  for (;;) {
    size_t lf = text.find('\n', position);
    if (lf == std::string_view::npos) return text.size() > 65536 ? Parse::Bad : Parse::Incomplete;
    std::string_view line = text.substr(position, lf - position);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    position = lf + 1;
    if (line.empty()) {
      if (lines.empty()) continue;   // blank lines before the request line
      break;
    }
    lines.push_back(line);
  }
  std::string_view first = lines[0];
  size_t a = first.find(' ');
  size_t b = a == std::string_view::npos ? a : first.find(' ', a + 1);
  if (b == std::string_view::npos) return Parse::Bad;
  request->method = std::string(first.substr(0, a));
  std::string_view target = first.substr(a + 1, b - a - 1);
  // An absolute target names the host first: keep the path alone.
  if (target.substr(0, 7) == "http://") {
    size_t slash = target.find('/', 7);
    target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
  }
  request->target = std::string(target);
  std::optional<size_t> length;
  for (size_t i = 1; i < lines.size(); ++i) {
    size_t colon = lines[i].find(':');
    if (colon == std::string_view::npos) continue;
    if (!common::EqualsIgnoringCase(Trim(lines[i].substr(0, colon)), "Content-Length")) continue;
    std::optional<size_t> declared = ParseContentLength(lines[i].substr(colon + 1));
    if (!declared) return Parse::Bad;   // garbled, or more than a request may hold
    if (length && *length != *declared) return Parse::Bad;   // lengths that disagree
    length = declared;
  }
  if (text.size() - position < length.value_or(0)) return Parse::Incomplete;
  request->body = std::string(text.substr(position, length.value_or(0)));
  return Parse::Complete;
}

void Serve(net::Listener& listener, Store& store, FailSwitch& failure, const volatile std::sig_atomic_t& stop) {
  // stop goes to Handle as well, so that a connection kept silent also ends when the server is
  // told to stop.
  ServeEachConnection(listener, stop, [&](net::Connection& connection) { Handle(connection, store, failure, stop); });
}

}  // namespace standin
