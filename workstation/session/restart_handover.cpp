#include "workstation/session/restart_handover.h"

#include <ctime>

#include "common/pieces.h"
#include "platform/fs/fs.h"
#include "platform/secret/secret.h"

namespace workstation {

namespace {
constexpr long kMaxAgeSeconds = 300;

std::string HandOverPath(const std::string& appDir) { return fs::Join(appDir, "Storage/Restart.tok"); }
}  // namespace

std::optional<std::string> WriteRestartHandOver(const std::string& appDir, const std::string& accountName,
                                                const std::string& niiPassword) {
  if (accountName.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  std::string token = secret::RandomToken();
  auto sealed = secret::Protect(appDir, niiPassword);
  if (!sealed) return std::nullopt;
  std::string path = HandOverPath(appDir);
  std::string body =
      token + "\n" + std::to_string(std::time(nullptr)) + "\n" + *sealed + "\n" + accountName + "\n";
  // Owner-only from the first byte: write, then narrow, then rename in place.
  if (!fs::WriteFile(path + ".new", "") || !fs::SetOwnerOnly(path + ".new") ||
      !fs::WriteFile(path + ".new", body) || !fs::RenameFile(path + ".new", path))
    return std::nullopt;
  return token;
}

std::optional<RestartHandOver> TakeRestartHandOver(const std::string& appDir, const std::string& token) {
  std::string path = HandOverPath(appDir);
  auto lines = fs::ReadLines(path);
  fs::RemoveFile(path);
  if (!lines || lines->size() < 4 || token.empty() || (*lines)[0] != token) return std::nullopt;
  long written = std::atol((*lines)[1].c_str());
  long now = static_cast<long>(std::time(nullptr));
  if (written <= 0 || now < written || now - written > kMaxAgeSeconds) return std::nullopt;
  auto password = secret::Unprotect(appDir, (*lines)[2]);
  if (!password) return std::nullopt;
  return RestartHandOver{(*lines)[3], *password};
}

}  // namespace workstation
