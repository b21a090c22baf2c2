/*
 * Wraps a single plug-in call and the failure box that goes with it, for callers that each bring
 * their own plug-in name and report code.
 */
#include "workstation/plugins/plugin_call.h"

#include "common/pieces.h"
#include "platform/plugin/plugin.h"

namespace workstation {

// One value with the separator is enough for true; an empty list gives false.
bool HoldsPieceSeparator(const std::vector<std::string>& values) {
  for (const std::string& v : values)
    if (common::FindAtBoundary(v, common::kPieceSep) != std::string::npos) return true;
  return false;
}

std::string FailureTitle(const char* code) { return std::string("系统异常 ") + code; }

void ShowFailure(ui::Dialog& owner, const std::string& text, const char* code) {
  ui::MessageBox(&owner, text, FailureTitle(code), ui::MB_ICONWARNING);
}

std::optional<std::string> CallPluginAt(ui::Dialog& owner, const std::string& appDir, const PluginCallSite& site,
                                        const std::string& argument) {
  plugin::CallResult r = plugin::CallPlugin(appDir, site.plugin, argument);
  switch (r.status) {
    case plugin::Status::NotLoadable:
      ShowFailure(owner, std::string(site.plugin) + ".dll加载失败！", site.loadCode);
      return std::nullopt;
    case plugin::Status::NoExport:
      // The caller gets the same nullopt as for a failed load, but here nothing has been shown to
      // the user.
      return std::nullopt;
    case plugin::Status::Ok:
      break;
  }
  // Returned unparsed: a failure reported by the plug-in itself still counts as a value here.
  return r.answer;
}

}  // namespace workstation
