/*
 * Moves search defaults out of already parsed settings into the dialog's members, one key to one
 * member, through a helper that skips absent keys.
 */
#include "search_defaults.h"

#include "common/settings/settings_keys.h"
#include "common/settings/value_codecs.h"

namespace keygbk {

namespace {
// A key that is present overwrites the member even when its value is empty.
void Take(const settings::SettingsValues& values, std::string_view key, std::string& member) {
  if (values.Has(key)) member = settings::DecodeComboValue(values.Get(key), settings::kEditorBlanks);
}
}  // namespace

void ApplySearchDefaults(const settings::SettingsValues& values, SearchFields& fields, std::string& historySize) {
  namespace key = settings::key;
  Take(values, key::EditKeyNo, historySize);
  Take(values, key::InitDatab, fields.database);
  Take(values, key::InitWaysF, fields.keys[0]);
  Take(values, key::InitWaysA, fields.keys[1]);
  Take(values, key::InitWaysB, fields.keys[2]);
  Take(values, key::InitWaysC, fields.keys[3]);
  // Operators start at term 2, so operators[n] goes with keys[n + 1], one index off from the keys
  // above.
  Take(values, key::InitLogiA, fields.operators[0]);
  Take(values, key::InitLogiB, fields.operators[1]);
  Take(values, key::InitLogiC, fields.operators[2]);
}

}  // namespace keygbk
