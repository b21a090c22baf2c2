// The items of the dialog's combo boxes: a label, blanks that line the
// labels up, "_" and the code part ("题名" + blanks + "_TITLEKEY=").
#pragma once

#include <string>
#include <vector>

namespace keygbk {

// Databases: the code part is the database name, "_" and the record kind.
std::vector<std::string> DatabaseItems();
// Search keys of term 1 to 4 (n from 1); only term 1 offers ID.
std::vector<std::string> KeyItems(int term);
// "AND", "OR", "AND-NOT".
std::vector<std::string> OperatorItems();

}  // namespace keygbk
