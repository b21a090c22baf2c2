// The settings plug-in loaded from the built application folder, run
// headless against a stand-in project server, with its own temporary
// application folder holding Control/System.txt.
#pragma once

#include <string>

#include "common/settings/system_settings.h"
#include "platform/ui/headless/script.h"
#include "tests/plugin/remote_project/standin_fixture.h"

namespace settings_test {

namespace hl = ui::headless;

inline constexpr const char* kVekid = "A000007";

class SettingsTest : public testing_support::ProjectServerTest {
 protected:
  void SetUp() override;

  // A complete, consistent file: every key, in the forms the dialog writes
  // back unchanged.
  settings::SettingsValues TypicalValues(const std::string& saveValid = "1");
  void WriteSettings(const settings::SettingsValues& values);
  settings::SettingsFile ReadBack();

  // The nine pieces; flags is UserFlags.
  std::string Argument9(const std::string& flags = "SPYYYYYYYYYYYY") const;
  // Runs TavrinSystem with the script and answers its answer.
  std::string Run(hl::Script script, const std::string& flags = "SPYYYYYYYYYYYY");
  // The server rows of TavrinSystem for the vekid.
  std::vector<std::string> ServerRows();
};

// The delivered Control/Screen.CFG, so the dialog opens without a layout
// warning.
void CopyDeliveredLayout(const testing_support::TempAppDir& app);

// Steps: the page is chosen, the change watch given time to fire.
hl::Script& Page(hl::Script& s, int page);
hl::Script& Settle(hl::Script& s);

}  // namespace settings_test
