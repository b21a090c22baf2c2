/*
 * Reads the system settings file into the workspace settings, and brings its location keys into
 * line with the user's own list. Loading overlays the file on the values already in the struct, so
 * a key missing from the file keeps what was there. The sync works on the file alone, so a caller
 * that needs the new locations must load after it.
 */
#include "workstation/workspace/settings_reader.h"

#include <algorithm>

#include "common/settings/settings_keys.h"
#include "common/settings/system_settings.h"
#include "common/settings/value_codecs.h"

namespace workstation {

namespace {
namespace key = settings::key;

// Asking Has first tells a missing key from one that is present but empty: the first leaves the
// target alone, the second overwrites it.
void Take(const settings::SettingsValues& v, std::string_view k, std::string& target) {
  if (v.Has(k)) target = v.Get(k);
}
void TakeSwitch(const settings::SettingsValues& v, std::string_view k, bool& target) {
  if (v.Has(k)) target = v.Switch(k);
}
void TakeNumber(const settings::SettingsValues& v, std::string_view k, int& target) {
  if (v.Has(k)) target = v.Number(k);
}
}  // namespace

// False means the file could not be read, and s is then unchanged.
bool LoadSystemSettings(const std::string& appDir, WorkspaceSettings& s) {
  auto file = settings::ReadSystemSettings(appDir);
  if (!file) return false;
  const settings::SettingsValues& v = file->values;
  TakeNumber(v, key::ScreenSiz, s.screenSize);
  // A level the layout files do not know would leave the workspace unplaced.
  if (s.screenSize < 0 || s.screenSize > 3) s.screenSize = 0;
  TakeNumber(v, key::NiiCValid, s.niiCValid);
  TakeSwitch(v, key::HoldUseIS, s.holdUseIS);
  Take(v, key::HoldUnitC, s.holdUnitC);
  Take(v, key::HoldBKTag, s.holdBKTag);
  Take(v, key::HoldInitS, s.holdInitS);
  Take(v, key::LocaSelec, s.locaSelec);
  Take(v, key::LocaTotal, s.locaTotal);
  TakeSwitch(v, key::ClasTagIs, s.clasTagIs);
  Take(v, key::ClassiTag, s.classiTag);
  Take(v, key::ClasSubTa, s.clasSubTa);
  if (v.Has(key::ClasVerTO)) s.editions = v.List(key::ClasVerTO);
  Take(v, key::ClasVerSE, s.clasVerSE);
  Take(v, key::LoanUnitC, s.loanUnitC);
  if (v.Has(key::LoanSelec)) s.loanSelec = v.CodedItem(key::LoanSelec, settings::kEditorBlanks);
  Take(v, key::NiiCNDTag, s.niiCNDTag);
  Take(v, key::NiiCNDSub, s.niiCNDSub);
  Take(v, key::SaveValid, s.saveValid);
  Take(v, key::SaveDBSsm, s.saveDBSsm);
  Take(v, key::SaveISOsm, s.saveISOsm);
  Take(v, key::SaveISOgf, s.saveISOgf);
  return true;
}

SyncResult SyncLocationSettings(const std::string& appDir, const std::string& userLocations) {
  auto file = settings::ReadSystemSettings(appDir);
  if (!file) return SyncResult::ReadFailed;
  std::vector<std::string> locations = settings::SplitComboList(userLocations);
  // The list is split and joined again so that it is compared, and later written, in the joined
  // form.
  std::string total = settings::JoinComboItems(locations);
  // The file is the user's own while its location list is the user's: a
  // selection outside it stays until the list itself changes.
  if (file->values.Get(key::LocaTotal) == total) return SyncResult::Unchanged;
  std::string selected = file->values.Get(key::LocaSelec);
  bool known = std::find(locations.begin(), locations.end(), selected) != locations.end();
  // With locations A and B, a selection of C becomes A while B stays B. An empty list leaves an
  // empty selection.
  if (!known) selected = locations.empty() ? std::string() : locations.front();
  // The edit works on a copy of all the file's lines, so the other settings are written back along
  // with the two replaced keys.
  std::vector<std::string> lines = file->lines;
  settings::ReplaceKeyValue(lines, key::LocaTotal, total);
  settings::ReplaceKeyValue(lines, key::LocaSelec, selected);
  return settings::WriteSettingsLines(appDir, lines) ? SyncResult::Written : SyncResult::WriteFailed;
}

}  // namespace workstation
