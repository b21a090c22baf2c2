// Reading and writing the record lists' rows: tag, indicators, content.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace workstation {

enum RowColumn { kTagColumn = 0, kIndicatorColumn = 1, kContentColumn = 2 };

// The first row whose tag column is tag, or -1.
int FirstRowOfTag(const ui::Control& list, const std::string& tag);
// Column 2 of the first row of tag; false (nothing written) when the record
// has no such row.
bool SetFirstContentOfTag(ui::Control& list, const std::string& tag, const std::string& content);

}  // namespace workstation
