// The hand-over to a restarted main program after an update, both sides of
// it. A one-time token, the login's user name and the NII password travel in
// an owner-only file of the application folder (the password sealed under
// the installation key); the token itself travels in the environment, never
// on a command line. The restarted program accepts the hand-over once,
// within a few minutes, and takes the account's rights from the server again.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/core/start_options.h"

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

// The side that goes: writes the hand-over and starts the update launcher
// with the login fields; false when either could not be done.
bool HandOverToLauncher(const MainState& state);

// The side that comes back: true (with the login fields and the NII password
// in state) when the start carries the launcher's hand-over, its one-time
// token admits it and the project server still admits the account. The
// login fields, rights and stop date come from the account's server row,
// never from the hand-over; a refusal is shown with the login's message.
bool AcceptRestart(ui::Dialog& dialog, const StartOptions& start, MainState& state);

}  // namespace workstation
