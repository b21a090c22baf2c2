/*
 * Both public builders pass their own line end to one shared routine, so the two requests differ
 * only in line ends and proxy lines. The text grows in a single string: request line, headers,
 * empty line, then the body, which is appended raw. The proxy login goes through Base64 on the way
 * into its header.
 */
#include "remote/frame/http_post.h"

namespace frame {
namespace {

std::string BuildPost(std::string_view lineEnd, std::string_view path, std::string_view host,
                      std::string_view portText, std::string_view body,
                      const std::optional<ProxyLogin>& proxy) {
  std::string text;
  text.reserve(256 + body.size());
  // Adds the line end itself, so callers pass only the parts. The parts are views, and a temporary
  // such as the std::to_string text lives until the call has returned.
  auto line = [&](std::string_view a, std::string_view b = {}, std::string_view c = {},
                  std::string_view d = {}) {
    text.append(a).append(b).append(c).append(d).append(lineEnd);
  };
  line("POST http://", host, path, " HTTP/1.1");
  line("Accept: text*/*");
  line("Content-Type: application/x-www-form-urlencoded");
  line("User-Agent: session");
  line("Host: ", host, ":", portText);
  // Counts the body's bytes alone. Nothing may be appended after the body, or this number no
  // longer matches.
  line("Content-Length: ", std::to_string(body.size()));
  line("Connection: close");
  if (proxy) {
    line("Proxy-Connection: Keep-Alive");
    line("Pragma: no-cache");
    line("Proxy-Authorization: Basic ", Base64(proxy->user + ":" + proxy->password));
  }
  text.append(lineEnd);
  text.append(body);
  return text;
}

}  // namespace

std::string BuildHttpPost(std::string_view path, std::string_view host, std::string_view portText,
                          std::string_view body, const std::optional<ProxyLogin>& proxy) {
  return BuildPost("\r\n", path, host, portText, body, proxy);
}

std::string BuildFormPost(std::string_view path, std::string_view host, std::string_view portText,
                          std::string_view body) {
  return BuildPost("\n", path, host, portText, body, std::nullopt);
}

std::string Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                 static_cast<unsigned char>(bytes[i + 1]) << 8 | static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    // The missing bytes count as zero bits and show as padding: "M" gives "TQ==", "Ma" gives
    // "TWE=".
    out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace frame
