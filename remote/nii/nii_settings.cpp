/*
 * Copies the keys present in the system settings into the caller's struct, so a partial file
 * leaves the remaining defaults alone.
 */
#include "remote/nii/nii_settings.h"

#include "common/settings/proxy_password.h"
#include "common/settings/settings_keys.h"
#include "common/settings/system_settings.h"

namespace nii {

SettingsRead ReadNiiSettings(const std::string& appDir, NiiSettings* s) {
  auto file = settings::ReadSystemSettings(appDir);
  if (!file) return SettingsRead::NoFile;
  const settings::SettingsValues& v = file->values;
  namespace key = settings::key;
  if (v.Has(key::ProxUseIS)) s->proxyOn = v.Switch(key::ProxUseIS);
  if (v.Has(key::ProxyHost)) s->proxyHost = v.Get(key::ProxyHost);
  if (v.Has(key::ProxyPort)) s->proxyPort = v.Get(key::ProxyPort);
  if (v.Has(key::ProxUserI)) s->proxyUserOn = v.Switch(key::ProxUserI);
  if (v.Has(key::ProxyUser)) s->proxyUser = v.Get(key::ProxyUser);
  if (v.Has(key::LimiGetNo)) s->recordLimit = v.Get(key::LimiGetNo);
  if (v.Has(key::ProxPassw)) {
    // The proxy switch has to be taken over before this step, because s->proxyOn decides whether a
    // password that does not open stops the read.
    auto clear = settings::RevealProxyPassword(appDir, v.Get(key::ProxPassw));
    // Only a password the proxy will be given has to open.
    if (!clear && s->proxyOn) return SettingsRead::PasswordUnreadable;
    // With the proxy off, a password that does not open becomes empty and the read still ends in
    // Ok.
    s->proxyPassword = clear.value_or("");
  }
  return SettingsRead::Ok;
}

}  // namespace nii
