// The record lists' rows (lists 1008 and 1009): row 0 the record label row
// "HAD", then each field as its field row (tag, indicators, the first chunk
// of its content) and continuation rows (empty tag and indicators, the next
// chunks). A tagged field text is tag + indicators + content; it has
// indicators exactly when its byte 5 is "@".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/record_rows.h"
#include "platform/ui/ui.h"

namespace workstation {

enum RowColumn { kTagColumn = 0, kIndicatorColumn = 1, kContentColumn = 2 };
inline constexpr const char* kLabelTag = "HAD";

// The next chunk of content from byte start: bytesPerRow bytes, or one more
// when a two-byte character begins at the last of them (a lead byte at the
// very end of the text is taken alone); nullopt at or past the end.
std::optional<std::string> TakeRowChunk(const std::string& text, size_t start, int bytesPerRow);

// Appends a field at the end of the list.
void AppendFieldRows(ui::Control& list, const std::string& taggedText, int bytesPerRow);
// The field whose field row is row shows the new text: no indicators empties
// column 1, an empty content empties column 2; left-over continuation rows
// go, further chunks get rows of their own.
void ReplaceFieldRows(ui::Control& list, const std::string& taggedText, int bytesPerRow, int row);
// The n-th field (from 0, the label row not counted) as a tagged field text.
std::optional<std::string> GetFieldText(const ui::Control& list, int n);
// The n-th field with this tag as its body (indicators and content).
std::optional<std::string> GetFieldTextByTag(const ui::Control& list, const std::string& tag, int n);
// The row of field n, or -1.
int RowOfField(const ui::Control& list, int n);

// The first row whose tag column is tag, or -1.
int FirstRowOfTag(const ui::Control& list, const std::string& tag);
// Column 2 of the first row of tag; false (nothing written) without one.
bool SetFirstContentOfTag(ui::Control& list, const std::string& tag, const std::string& content);

// The rows as the record core reads them.
std::vector<catalog::RecordRow> RowsOf(const ui::Control& list);

}  // namespace workstation
