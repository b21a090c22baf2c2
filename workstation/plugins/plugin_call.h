// One call of a plug-in from the workspace, with the program's own reports:
// a library that does not load is "<Name>.dll加载失败！" under the call
// site's code; a missing export is passed over silently.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/plugin_result.h"
#include "platform/ui/ui.h"

namespace workstation {

struct PluginCallSite {
  const char* plugin;       // "TavrinAddress"
  const char* loadCode;     // "MAIN-025"
};

// The raw answer, or nullopt when the library did not load (reported) or has
// no export (silent).
std::optional<std::string> CallPluginAt(ui::Dialog& owner, const std::string& appDir, const PluginCallSite& site,
                                        const std::string& argument);

// A value holding the piece separator "◎" would shift every later piece of
// an argument: such a call is refused.
bool HoldsPieceSeparator(const std::vector<std::string>& values);
// The refusal's text after the operation's name.
inline constexpr const char* kSeparatorRefused = "用户信息含有字符“◎”，无法调用。";

// "系统异常 " + code
std::string FailureTitle(const char* code);
void ShowFailure(ui::Dialog& owner, const std::string& text, const char* code);

}  // namespace workstation
