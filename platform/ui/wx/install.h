// Starting the desktop backend. A host program includes only this header; it
// names no toolkit type, so the host stays free of toolkit headers.
#pragma once

#include <functional>
#include <string>

namespace ui::wx_backend {

// True when a display server answers (X11 through DISPLAY, or a Wayland
// socket named by WAYLAND_DISPLAY).
bool DisplayAvailable();

// The toolkit's own texts (the stock buttons 确定, 取消, 是, 否) in the
// program's language: the messages and the time names (month and day names)
// of the zh_CN locale when it is installed, whatever the session's; the
// other categories stay the session's. Install
// calls it before it starts the toolkit; a host that starts the toolkit
// itself calls it first. Answers whether zh_CN was there.
bool UseProgramLanguage();

// Starts the toolkit when the host has not (a host may own its application
// object; then only the backend is installed) and makes the wx backend the
// current one. appDir is the application folder that picture files are
// relative to. Answers false when the toolkit cannot start.
bool Install(int& argc, char** argv, const std::string& appDir);
// Changes the folder that picture files are relative to.
void SetApplicationFolder(const std::string& appDir);
// The host's choice at start: the desktop backend when a display is
// available and TAVRIN_UI is not "headless", else the headless one stays.
// Answers whether the desktop backend runs.
bool InstallChosenBackend(int& argc, char** argv, const std::string& appDir);
// Returns to the headless backend and shuts the toolkit down if Install
// started it.
void Uninstall();

// Makes a toolkit assertion log to stderr instead of opening a dialog (which
// would hang an unattended run); onAssert, when given, hears each one too
// (and replaces an earlier listener).
void InstallAssertHandler(std::function<void(const std::string&)> onAssert = {});
// How many toolkit assertions fired since the handler was installed.
int AssertCount();

}  // namespace ui::wx_backend
