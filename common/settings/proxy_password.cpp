/*
 * Seals and opens the proxy password; an empty one is stored as empty text and never sealed.
 */
#include "common/settings/proxy_password.h"

#include "platform/secret/secret.h"

namespace settings {

std::optional<std::string> RevealProxyPassword(const std::string& appDir, std::string_view stored) {
  if (stored.empty()) return std::string();
  return secret::Unprotect(appDir, stored);
}

std::optional<std::string> ProtectProxyPassword(const std::string& appDir, std::string_view plain,
                                                std::string_view previous) {
  if (plain.empty()) return std::string();
  if (!previous.empty()) {
    // A previous value that does not open gives nullopt here and falls through to a new sealing.
    auto old = secret::Unprotect(appDir, previous);
    if (old && *old == plain) return std::string(previous);
  }
  return secret::Protect(appDir, plain);
}

}  // namespace settings
