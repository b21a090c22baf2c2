// The main program's side of TavrinRomateNII: the arguments of its four
// commands built from the login and the chosen NII server.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/plugins/plugin_call.h"

namespace workstation {

class NiiClient {
 public:
  NiiClient(ui::Dialog& owner, const MainState& state) : owner_(owner), state_(state) {}

  // Each answers the plug-in's raw answer, or nullopt when the library did
  // not load (reported under loadCode) or has no export (silent).
  std::optional<std::string> GetHandle(const char* loadCode);
  std::optional<std::string> Search(const char* loadCode, const std::string& databases, const std::string& kind,
                                    const std::string& expression);
  std::optional<std::string> SearchId(const char* loadCode, const std::string& database, const std::string& id);
  std::optional<std::string> Insert(const char* loadCode, const std::string& recordId, const std::string& location,
                                    const std::string& classNumber);

 private:
  std::optional<std::string> Call(const char* loadCode, const std::string& argument);
  ui::Dialog& owner_;
  const MainState& state_;
};

}  // namespace workstation
