// The settings the NII client takes from Control/System.txt.
#pragma once

#include <string>

namespace nii {

struct NiiSettings {
  bool proxyOn = false;         // ProxUseIS
  std::string proxyHost;        // ProxyHost
  std::string proxyPort;        // ProxyPort
  bool proxyUserOn = false;     // ProxUserI
  std::string proxyUser;        // ProxyUser
  std::string proxyPassword;    // ProxPassw, unsealed
  std::string recordLimit;      // LimiGetNo as written
};

enum class SettingsRead {
  Ok,
  NoFile,               // Control/System.txt cannot be read
  PasswordUnreadable,   // ProxPassw is not sealed under this installation's key
};

// Missing keys leave their member as it started.
SettingsRead ReadNiiSettings(const std::string& appDir, NiiSettings* settings);

}  // namespace nii
