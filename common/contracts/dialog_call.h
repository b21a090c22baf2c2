// The dialog plug-ins' call: the application folder first, the plug-in's own
// values, then the screen-size level and the tooltip switch last.
#pragma once

#include <string>
#include <vector>

namespace contracts {

// The application folder is the first piece of every dialog call.
inline constexpr int kDialogDir = 0;

// The main program always passes the tooltip switch off.
inline constexpr int kTooltipsOff = 0;

std::string DialogArgument(const std::string& appDir, const std::vector<std::string>& values, int screenSize,
                           int tooltips = kTooltipsOff);

}  // namespace contracts
