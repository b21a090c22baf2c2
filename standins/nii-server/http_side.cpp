#include "standins/nii-server/http_side.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "standins/common/http_requests.h"

namespace niistandin {

namespace {

// Each three bytes make four characters: "a:b" becomes "YTpi". One byte left over gives two
// characters and "==", two give three and "=".
std::string Base64(std::string_view bytes) {
  static const char abc[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Cast to unsigned first, since a byte above 127 in a signed char would spread its sign over
    // the higher bits.
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += abc[v >> 18];
    out += abc[(v >> 12) & 63];
    out += abc[(v >> 6) & 63];
    out += abc[v & 63];
  }
  if (i + 1 == bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += abc[v >> 18];
    out += abc[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += abc[v >> 18];
    out += abc[(v >> 12) & 63];
    out += abc[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string HttpReply(std::string_view status, std::string_view body, bool chunked) {
  std::string out = "HTTP/1.1 " + std::string(status) + "\r\nContent-Type: text/plain\r\n";
  if (chunked) {
    out += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    // A body of 2500 bytes goes out as chunks of 3e8, 3e8 and 1f4 (hex). An empty body must skip
    // the loop, because a chunk of size 0 already means the end.
    for (size_t at = 0; at < body.size(); at += 1000) {
      std::string_view piece = body.substr(at, 1000);
      char size[16];
      std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
      out += size;
      out += piece;
      out += "\r\n";
    }
    out += "0\r\n\r\n";
  } else {
    out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    out += body;
  }
  return out;
}

std::string FirstLine(std::string_view text) {
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

std::string CommandOf(std::string_view catp) { return FirstLine(catp).substr(0, FirstLine(catp).find(' ')); }

// The failure reply of a CATP request, as a broken NII server sends it.
std::string FailureBody(FailMode mode, std::string_view catp) {
  std::string first = CommandOf(catp) + " 0000000000 000 CATP/1.0 000 ";
  if (mode == FailMode::ServiceStop) return first + "503 Service stop\n";
  return first + "500 Server error\n";
}

// What a test needs to tell the exchanges of a chain apart: the command and
// the field that varies (database and expression, start position, holding).
std::string LogLine(std::string_view catp) {
  CatpMessage m = ParseCatpMessage(catp);
  auto field = [&](const char* name) {
    auto it = m.fields.find(name);
    return it == m.fields.end() ? std::string() : it->second;
  };
  // Of a GETHANDLE only the part before the comma is logged, which leaves the password out.
  std::string line = m.command;
  if (m.command == "SEARCH") line += "\t" + field("Database-names") + "\t" + m.content;
  else if (m.command == "RETRIEVE") line += "\t" + field("Result-set-start-position");
  else if (m.command == "GETHANDLE") line += "\t" + field("Authenticate").substr(0, field("Authenticate").find(','));
  else if (m.command == "INSERT") line += "\t" + m.content;
  // The content of a SEARCH or INSERT can hold line ends; as blanks they keep one exchange on one
  // log line.
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

// Answers one whole request, the served-th; false when a silent failure
// asks to hold the connection open without a reply.
bool Answer(net::Connection& c, const std::string& text, const HttpRequest& request, CatpService& service,
            const ServeOptions& options, int served) {
  const std::string& catp = request.body;
  // Log and dump come before the proxy check, so a request answered 407 is recorded too.
  if (!options.logFile.empty()) {
    std::ofstream log(options.logFile, std::ios::app | std::ios::binary);
    log << LogLine(catp) << '\n';
  }
  if (!options.dumpFolder.empty()) {
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.txt", served);
    std::ofstream dump(options.dumpFolder + name, std::ios::binary);
    dump << text;
  }
  // The header must match exactly, "Basic " included. A request refused here has already been
  // counted in served.
  if (!options.proxyAuth.empty() &&
      HeaderValue(request.head, "Proxy-Authorization") != "Basic " + Base64(options.proxyAuth)) {
    c.WriteAll(HttpReply("407 Proxy Authentication Required", "", false));
    return true;
  }
  // With failAfter 2 the third request is the first that can fail. An empty command or database
  // filter matches all requests; a set database is compared with the whole Database-names field,
  // so "BOOK" does not match "BOOK,SERIAL".
  bool fails = options.fail != FailMode::None && served > options.failAfter &&
               (options.failCommand.empty() || options.failCommand == CommandOf(catp)) &&
               (options.failDatabase.empty() || options.failDatabase == CatpService::SearchDatabase(catp));
  // The service runs even when the reply will be spoiled, so a handle, result set or holding is
  // still made although the client sees a failure.
  std::string body = options.cannedReply.empty() ? service.Answer(catp) : options.cannedReply;
  if (fails) {
    switch (options.fail) {
      case FailMode::Empty: c.Close(); return true;
      case FailMode::Silent: return false;
      case FailMode::NoFinalLf:
        // Cut before HttpReply counts the body, so Content-Length still fits and only the CATP
        // text lacks its last line end.
        if (!body.empty() && body.back() == '\n') body.pop_back();
        break;
      default: body = FailureBody(options.fail, catp); break;
    }
  }
  c.WriteAll(HttpReply("200 OK", body, options.chunked));
  return true;
}

// Holds a connection open, saying nothing, until the client goes or the
// server stops.
void StaySilent(net::Connection& c, const volatile std::sig_atomic_t& stop) {
  std::string ignored;
  while (!stop) {
    net::Connection::Read read = c.ReadSome(ignored, 200);
    if (read == net::Connection::Read::Closed || read == net::Connection::Read::Failed) return;
    // Dropped after each read, so a client that keeps sending does not fill memory.
    ignored.clear();
  }
}

}  // namespace

// Matches the exact lower-case words. An unknown word gives nullopt, which the caller can tell
// from a chosen "none".
std::optional<FailMode> ParseFailMode(std::string_view text) {
  if (text == "none") return FailMode::None;
  if (text == "service-stop") return FailMode::ServiceStop;
  if (text == "server-error") return FailMode::ServerError;
  if (text == "empty") return FailMode::Empty;
  if (text == "no-final-lf") return FailMode::NoFinalLf;
  if (text == "silent") return FailMode::Silent;
  return std::nullopt;
}

std::string HeaderValue(std::string_view head, std::string_view name) {
  std::vector<std::string> values = HeaderValues(head, name);
  return values.empty() ? std::string() : std::move(values.front());
}

std::vector<std::string> HeaderValues(std::string_view head, std::string_view name) {
  std::vector<std::string> values;
  size_t from = 0;
  while (from < head.size()) {
    size_t lf = head.find('\n', from);
    std::string_view line = head.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t colon = line.find(':');
    if (colon == name.size()) {
      bool same = true;
      for (size_t i = 0; i < name.size() && same; ++i)
        same = std::tolower(static_cast<unsigned char>(line[i])) == std::tolower(static_cast<unsigned char>(name[i]));
      if (same) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        values.emplace_back(value);
      }
    }
    if (lf == std::string_view::npos) break;
    from = lf + 1;
  }
  return values;
}

Parse ParseHttpRequest(std::string_view text, HttpRequest* request) {
  size_t end = text.find("\r\n\r\n");
  size_t skip = 4;
  size_t lfEnd = text.find("\n\n");
  if (lfEnd != std::string_view::npos && (end == std::string_view::npos || lfEnd < end)) {
    end = lfEnd;
    skip = 2;
  }
  if (end == std::string_view::npos) return text.size() > 65536 ? Parse::Bad : Parse::Incomplete;
  std::string_view head = text.substr(0, end);
  if (head.substr(0, 5) != "POST ") return Parse::Bad;
  // A garbled length, or one past what a request may hold, is refused
  // before any of the body is waited for.
  // Lengths that disagree leave the body's end open: refused as well.
  const std::vector<std::string> lengths = HeaderValues(head, "Content-Length");
  std::optional<size_t> length = standin::ParseContentLength(lengths.empty() ? std::string() : lengths.front());
  if (!length) return Parse::Bad;
  for (const std::string& other : lengths)
    if (standin::ParseContentLength(other) != length) return Parse::Bad;
  size_t bodyBytes = *length;
  if (text.size() < end + skip + bodyBytes) return Parse::Incomplete;
  request->head = std::string(head);
  request->body = std::string(text.substr(end + skip, bodyBytes));
  return Parse::Complete;
}

void Serve(net::Listener& listener, CatpService& service, const ServeOptions& options,
           const volatile std::sig_atomic_t& stop) {
  // Connections are read side by side; the answers (and the request count
  // the failure switches go by) one at a time.
  std::mutex answering;
  int served = 0;
  // The lambda uses locals of Serve by reference. That holds because ServeEachConnection joins its
  // threads before it returns.
  standin::ServeEachConnection(listener, stop, [&](net::Connection& connection) {
    std::string text;
    HttpRequest request;
    standin::RequestRead read = standin::ReadRequest(connection, text, [&request](std::string_view sofar, bool* bad) {
      Parse parse = ParseHttpRequest(sofar, &request);
      *bad = parse == Parse::Bad;
      return parse == Parse::Complete;
    }, stop);
    if (read == standin::RequestRead::Bad) connection.WriteAll(standin::RefusalReply(400, "Bad Request"));
    if (read == standin::RequestRead::TooLarge) connection.WriteAll(standin::RefusalReply(413, "Payload Too Large"));
    // A client that stopped or ran out of time gets no reply, and the connection ends with the
    // callback.
    if (read != standin::RequestRead::Complete) return;
    bool answered;
    {
      std::lock_guard<std::mutex> lock(answering);
      // Counted under the lock, so the numbers given to Answer follow the order of answering and
      // no two dumps share one.
      answered = Answer(connection, text, request, service, options, ++served);
    }
    // Outside the lock: a connection held silent must not keep the others from being answered.
    if (!answered) StaySilent(connection, stop);
  });
}

}  // namespace niistandin
