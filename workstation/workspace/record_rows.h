// The record lists' rows (lists 1008 and 1009): row 0 the record label row
// "HAD", then each field as its field row (tag, indicators, the first chunk
// of its content) and continuation rows (empty tag and indicators, the next
// chunks). The record's document draws them; this writes them into a list.
#pragma once

#include <vector>

#include "catalog/record_rows.h"
#include "platform/ui/ui.h"

namespace workstation {

enum RowColumn { kTagColumn = 0, kIndicatorColumn = 1, kContentColumn = 2 };
using catalog::kLabelTag;

// Shows rows in place of the count rows from row first: the rows both have
// are written over where a cell differs, the others inserted behind them or
// deleted.
void ShowRows(ui::Control& list, int first, int count, const std::vector<catalog::RecordRow>& rows);

}  // namespace workstation
