// The day's NII session handle: Storage/Nii-Login.txt when it was written
// today, else a new one from the NII client.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"

namespace workstation {

// The handle of Storage/Nii-Login.txt when its date is today, else empty.
std::string LoadNiiHandle(const std::string& appDir, const std::string& today);

// Asks TavrinRomateNII for a new handle (it writes Nii-Login.txt itself);
// pane 1026 shows "认证....", failures are reported (MAIN-023, MAIN-024).
void RequestNiiHandle(ui::Dialog& dialog, const MainState& state);

// The handle of today, asked for when there is none.
std::string EnsureNiiHandle(ui::Dialog& dialog, const MainState& state);

}  // namespace workstation
