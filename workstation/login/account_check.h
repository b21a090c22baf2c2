// The login's checks of an account against its one row on the project
// server, with the login's messages. The restart after an update runs them
// again (but the password, which it never holds), so the login fields and
// the rights always come from the server's row.
#pragma once

#include <optional>
#include <string>

#include "common/romate/romate_session.h"

namespace workstation {

struct AccountCheck {
  std::string row;            // "username〓content" when the account is admitted
  std::string text, title;    // the refusal otherwise
  bool admitted() const { return text.empty(); }
};

// Account names are letters and digits, at most 10.
bool ValidUserName(const std::string& name);

// The refusal when the project-server plug-in cannot be used.
std::optional<AccountCheck> OpenAccountSession(common::RomateSession& session);

// The login's SELECT of the account's content, then its checks: exactly one
// row, the password (when given), the stop date against today (YYYYMMDD).
AccountCheck CheckAccount(common::RomateSession& session, const std::string& name,
                          const std::optional<std::string>& password, const std::string& today);

}  // namespace workstation
