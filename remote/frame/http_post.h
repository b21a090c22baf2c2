// The HTTP/1.1 POST text around a request body, byte for byte as the remote
// servers expect it: the request line with the absolute target, six header
// lines (and the proxy lines when a proxy login is given), an empty line, and
// the body unchanged. The NII client ends its lines with CR LF, the
// project-server client with a single LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// The proxy login of the NII client; the password in clear (the caller has
// already unsealed the stored form).
struct ProxyLogin {
  std::string user;
  std::string password;
};

// NII client: CR LF line ends; with a proxy login, "Proxy-Connection:
// Keep-Alive", "Pragma: no-cache" and "Proxy-Authorization: Basic <base64 of
// user:password>" after "Connection: close".
std::string BuildHttpPost(std::string_view path, std::string_view host, std::string_view portText,
                          std::string_view body, const std::optional<ProxyLogin>& proxy = std::nullopt);

// Project-server client: LF line ends, never proxy lines.
std::string BuildFormPost(std::string_view path, std::string_view host, std::string_view portText,
                          std::string_view body);

// Base64 with the standard alphabet and padding.
std::string Base64(std::string_view bytes);

}  // namespace frame
