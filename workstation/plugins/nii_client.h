// The main program's side of TavrinRomateNII: the library loaded for one
// operation, the arguments of its commands built from the login and the
// chosen NII server.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/plugin/plugin.h"
#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

class NiiClient {
 public:
  NiiClient(ui::Dialog& owner, const MainState& state) : owner_(owner), state_(state) {}

  // Loads the library: false when it did not load (reported under loadCode)
  // or has no export (passed over silently).
  bool Open(const char* loadCode);

  // The plug-in's raw answer; Open must have succeeded.
  std::string GetHandle();
  std::string Search(const std::string& databases, const std::string& kind, const std::string& expression);
  std::string SearchId(const std::string& database, const std::string& kind, const std::string& id);
  std::string Insert(const std::string& recordId, const std::string& location, const std::string& classNumber);

 private:
  std::string Call(const std::string& argument);
  ui::Dialog& owner_;
  const MainState& state_;
  std::unique_ptr<plugin::Library> library_;
};

}  // namespace workstation
