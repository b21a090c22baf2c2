/*
 * Folds display rows back into a record by gluing the content chunks of each field together before
 * the body is parsed, so a chunk may end anywhere, even inside a character.
 */
#include "catalog/record_rows.h"

namespace catalog {

Record RecordFromRows(const std::vector<RecordRow>& rows) {
  Record r;
  if (rows.empty()) return r;
  r.label = rows[0].content;
  for (size_t i = 1; i < rows.size();) {
    if (rows[i].tag.empty()) {
      ++i;
      continue;
    }
    std::string body = rows[i].indicators + rows[i].content;
    const std::string& tag = rows[i].tag;
    // Leaves i on the next tagged row, which is why the outer loop has no step of its own.
    for (++i; i < rows.size() && rows[i].tag.empty(); ++i) body += rows[i].content;
    r.fields.push_back(Field::FromBody(tag, body));
  }
  return r;
}

}  // namespace catalog
