// The rows of a record list, as the workspace shows a record: row 0 is the
// record label row, then each field is its field row (tag, indicators, first
// chunk of content) followed by continuation rows with an empty tag.
#pragma once

#include <string>
#include <vector>

#include "catalog/record.h"

namespace catalog {

struct RecordRow {
  std::string tag;          // column 0: "HAD" on the label row, empty on a continuation row
  std::string indicators;   // column 1
  std::string content;      // column 2: a chunk of the content, or the whole label
};

// The record the rows show: the label from row 0, one field per field row
// from row 1 on with the content of its continuation rows joined, in row
// order. Continuation rows right behind the label row belong to no field.
Record RecordFromRows(const std::vector<RecordRow>& rows);

}  // namespace catalog
