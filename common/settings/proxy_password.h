// ProxPassw rests in Control/System.txt (and in the server copy) sealed under
// the installation key; readers open it just before use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The clear password of a stored value. An empty value is an empty password;
// a value that is not sealed under this installation's key (or was changed)
// gives nullopt, never the stored text.
std::optional<std::string> RevealProxyPassword(const std::string& appDir, std::string_view stored);

// The stored form of a clear password. When previous already opens to the
// same password it is kept, so an unchanged password leaves the file and the
// server copy byte for byte as they were. nullopt when sealing fails.
std::optional<std::string> ProtectProxyPassword(const std::string& appDir, std::string_view plain,
                                                std::string_view previous = {});

}  // namespace settings
