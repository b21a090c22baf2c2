// The search defaults of Control/System.txt: the history size, the
// database, the four keys and the three operators.
#pragma once

#include <string>

#include "common/settings/system_settings.h"
#include "search_fields.h"

namespace keygbk {

// Takes each default as text, every "#" turned into 10 blanks, into fields
// and historySize; a key missing from the file leaves its member as it was.
void ApplySearchDefaults(const settings::SettingsValues& values, SearchFields& fields, std::string& historySize);

}  // namespace keygbk
