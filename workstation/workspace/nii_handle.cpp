/*
 * Supplies the NII session handle for the current day from a file in the program folder.
 * EnsureNiiHandle reads the file, runs RequestNiiHandle when there is no usable handle, and reads
 * again. The request returns nothing itself: the file is the only path by which a new handle gets
 * back here.
 */
#include "workstation/workspace/nii_handle.h"

#include "common/plugin_result.h"
#include "platform/clock/clock.h"
#include "platform/fs/fs.h"
#include "workstation/core/main_ids.h"
#include "workstation/plugins/nii_client.h"
#include "workstation/plugins/plugin_call.h"

namespace workstation {

std::string LoadNiiHandle(const std::string& appDir, const std::string& today) {
  auto lines = fs::ReadLines(fs::Join(appDir, "Storage/Nii-Login.txt"));
  if (!lines || lines->empty()) return {};
  const std::string& line = lines->front();
  // A first line no longer than the date holds no handle: with an 8-byte today, 8 bytes give empty
  // and 20 bytes give the last 12.
  if (line.size() <= today.size() || line.compare(0, today.size(), today) != 0) return {};
  return line.substr(today.size());
}

void RequestNiiHandle(ui::Dialog& dialog, const MainState& state) {
  dialog.Item(IDC_PANE_STATE).SetText("认证....");
  const common::LoginFields& login = state.login;
  if (HoldsPieceSeparator({login.niiUser, login.niiPassword, login.userFlags})) {
    ShowFailure(dialog, std::string("NII认证 - ") + kSeparatorRefused, "MAIN-024");
    return;
  }
  NiiClient nii(dialog, state);
  if (!nii.Open("MAIN-023")) return;
  common::PluginResult result = common::ParsePluginResult(nii.GetHandle());
  if (!result.ok) ShowFailure(dialog, "NII认证 - " + result.text, "MAIN-024");
}

std::string EnsureNiiHandle(ui::Dialog& dialog, const MainState& state) {
  std::string handle = LoadNiiHandle(state.folder.path(), wallclock::LocalTime("%Y%m%d"));
  if (!handle.empty()) return handle;
  RequestNiiHandle(dialog, state);
  // The date is taken afresh because the request may run past midnight. An empty result means that
  // there is still no handle, so callers must test for it.
  return LoadNiiHandle(state.folder.path(), wallclock::LocalTime("%Y%m%d"));
}

}  // namespace workstation
