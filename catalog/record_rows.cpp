#include "catalog/record_rows.h"

#include "common/pieces.h"

namespace catalog {

std::optional<std::string> TakeRowChunk(const std::string& text, size_t start, int bytesPerRow) {
  if (start >= text.size()) return std::nullopt;
  std::string chunk;
  size_t count = 0;
  size_t limit = bytesPerRow > 0 ? static_cast<size_t>(bytesPerRow) : 1;
  // Character by character: a two-byte character stays whole, so a chunk may
  // be one byte longer than the row; a byte that starts no character alone.
  for (size_t i = start; i < text.size();) {
    size_t n = common::CharLength(text, i);
    chunk.append(text, i, n);
    i += n;
    count += n;
    if (count >= limit) return chunk;
  }
  return chunk;
}

RecordRow LabelRow(const std::string& label) { return {kLabelTag, {}, label}; }

std::vector<RecordRow> FieldRows(const Field& field, int bytesPerRow) {
  const std::string body = field.Body();
  const std::string content = field.HasIndicators() ? body.substr(field.indicators().size()) : body;
  std::vector<RecordRow> rows{{field.tag(), field.indicators(), {}}};
  size_t offset = 0;
  while (auto chunk = TakeRowChunk(content, offset, bytesPerRow)) {
    if (offset > 0) rows.push_back({});
    offset += chunk->size();
    rows.back().content = std::move(*chunk);
  }
  return rows;
}

std::vector<RecordRow> RowsOfRecord(const Record& record, int bytesPerRow) {
  std::vector<RecordRow> rows{LabelRow(record.label)};
  for (const Field& f : record.fields) {
    std::vector<RecordRow> more = FieldRows(f, bytesPerRow);
    rows.insert(rows.end(), more.begin(), more.end());
  }
  return rows;
}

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
