// The rows of a record list, as the workspace shows a record: row 0 is the
// record label row, then each field is its field row (tag, indicators, first
// chunk of content) followed by continuation rows with an empty tag.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalog/record.h"

namespace catalog {

inline constexpr const char* kLabelTag = "HAD";

struct RecordRow {
  std::string tag;          // column 0: "HAD" on the label row, empty on a continuation row
  std::string indicators;   // column 1
  std::string content;      // column 2: a chunk of the content, or the whole label
  bool operator==(const RecordRow&) const = default;
};

// The next chunk of content from byte start: bytesPerRow bytes, or one more
// when a two-byte character begins at the last of them (a lead byte at the
// very end of the text is taken alone); nullopt at or past the end. Any byte
// from 0x80 up takes the next byte along, whatever that byte is: the rows of
// a record have always been cut this way.
std::optional<std::string> TakeRowChunk(const std::string& text, size_t start, int bytesPerRow);

// The record label row.
RecordRow LabelRow(const std::string& label);
// The rows of a field: its field row (the indicators column empty without
// indicators, the content column empty for an empty content), then one
// continuation row for each further chunk.
std::vector<RecordRow> FieldRows(const Field& field, int bytesPerRow);
// The label row, then the rows of each field.
std::vector<RecordRow> RowsOfRecord(const Record& record, int bytesPerRow);

// The record the rows show: the label from row 0, one field per field row
// from row 1 on with the content of its continuation rows joined, in row
// order. Continuation rows right behind the label row belong to no field.
Record RecordFromRows(const std::vector<RecordRow>& rows);

}  // namespace catalog
