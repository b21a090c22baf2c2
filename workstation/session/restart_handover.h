// The hand-over to a restarted main program after an update: a one-time
// token, the login's user name and the NII password travel in an owner-only
// file of the application folder (the password sealed under the
// installation key); the token itself travels in the environment, never on a
// command line. The restarted program accepts the hand-over once, within a
// few minutes, and takes the account's rights from the server again.
#pragma once

#include <optional>
#include <string>

namespace workstation {

inline constexpr const char* kRestartTokenVariable = "TAVRIN_RESTART_TOKEN";

struct RestartHandOver {
  std::string accountName;   // the user name the login admitted
  std::string niiPassword;
};

// Writes the hand-over file; answers the token, or nullopt when it could not
// be written.
std::optional<std::string> WriteRestartHandOver(const std::string& appDir, const std::string& accountName,
                                                const std::string& niiPassword);

// Checks token against the hand-over file and consumes the file whatever the
// outcome; answers what it carries when the hand-over is good.
std::optional<RestartHandOver> TakeRestartHandOver(const std::string& appDir, const std::string& token);

}  // namespace workstation
