// Putting converted records into the record lists: the bibliographic record
// with what the cataloguer's later choices need (the union and original
// values of 035, 100 and 801, the holdings field, the 686 choices, the
// working 690 field and the 920 field), and one authority record as it is.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "workstation/core/main_state.h"
#include "workstation/workspace/record_document.h"

namespace workstation {

// Empties the bibliographic record and forgets what was kept of it.
void ClearBibRecord(RecordDocument& bib, MainState& state);
// Loads a bibliographic record text in place of the one shown; today as
// "%Y%m%d".
void LoadBibRecord(ui::Dialog& dialog, MainState& state, RecordDocument& bib, const std::string& recordText,
                   const std::string& today);
// Loads one authority record text in place of the one shown.
void LoadAuthRecord(RecordDocument& auth, const std::string& recordText);

// The kept original values from the union ones.
MainState::ModeFields OriginalModeFields(const MainState::ModeFields& unionFields, const std::string& holdUnitC,
                                         const std::string& today);

}  // namespace workstation
