// Reading the workspace's settings from Control/System.txt, and bringing the
// location settings in line with the user's locations.
#pragma once

#include <string>

#include "workstation/core/workspace_settings.h"

namespace workstation {

// Takes every key present in the file; a key not present keeps its value.
// False when the file cannot be read (the values stay as they were).
bool LoadSystemSettings(const std::string& appDir, WorkspaceSettings& settings);

enum class SyncResult { Unchanged, Written, ReadFailed, WriteFailed };
// LocaTotal := the user's location list ("/"-joined); LocaSelec kept when it
// is one of them, else the first (or empty). The other lines stay as they
// stand, byte for byte; a file without the two keys gets their lines.
SyncResult SyncLocationSettings(const std::string& appDir, const std::string& userLocations);

}  // namespace workstation
