// The settings dialog's controls as its resource lays them out, with the
// items of its fixed combo boxes.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace system_settings {

// "text" + blanks blanks + code: a combo item of a coded setting.
std::string CodedItem(const std::string& text, int blanks, const std::string& code);

void AddSettingsControls(ui::Dialog& dialog);

// Every id the layout file may place and the font is given to.
std::vector<int> SettingsControlIds();

}  // namespace system_settings
