#include "catalog/record.h"

#include <algorithm>

#include "common/pieces.h"

namespace catalog {

namespace {

constexpr char kMark = '@';

// The next mark at or after from, walking GBK characters so a trail byte
// "@" never opens a subfield; the size of content when there is none.
size_t NextMark(std::string_view content, size_t from) {
  while (from < content.size() && content[from] != kMark) from += common::CharLength(content, from);
  return std::min(from, content.size());
}

// Subfields of content that begins with a mark.
std::vector<Subfield> ReadSubfields(std::string_view content) {
  std::vector<Subfield> out;
  size_t at = 0;   // content[at] is a mark
  while (at < content.size()) {
    Subfield s;
    size_t next = content.size();
    if (at + 1 < content.size()) {
      s.code = content[at + 1];
      // The code is a character of its own: a lead byte takes its trail.
      next = NextMark(content, at + 1 + common::CharLength(content, at + 1));
      s.value = std::string(content.substr(at + 2, next - at - 2));
    }
    out.push_back(std::move(s));
    at = next;
  }
  return out;
}

}  // namespace

Field Field::FromTaggedText(std::string_view tagged) {
  std::string tag(tagged.substr(0, 3));
  return FromBody(std::move(tag), tagged.size() > 3 ? tagged.substr(3) : std::string_view());
}

Field Field::FromBody(std::string tag, std::string_view body) {
  Field f;
  f.tag_ = std::move(tag);
  if (body.size() > 2 && body[2] == kMark) {
    f.hasIndicators_ = true;
    f.indicators_ = std::string(body.substr(0, 2));
    f.subfields_ = ReadSubfields(body.substr(2));
  } else {
    f.data_ = std::string(body);
  }
  return f;
}

Field Field::WithIndicators(std::string tag, std::string indicators) {
  Field f;
  f.tag_ = std::move(tag);
  f.hasIndicators_ = true;
  f.indicators_ = std::move(indicators);
  return f;
}

std::string Field::Body() const {
  if (!hasIndicators_) return data_;
  std::string out = indicators_;
  for (const Subfield& s : subfields_) {
    out.push_back(kMark);
    if (s.code != 0) out.push_back(s.code);
    out += s.value;
  }
  return out;
}

Record FromRecordText(std::string_view text) {
  std::string bytes(text);
  for (size_t i = 5; i < bytes.size(); ++i)
    if (bytes[i] == common::kUS) bytes[i] = kMark;
  // RS is never part of a GBK character, so a plain byte search finds every
  // field, even behind a broken character.
  Record r;
  std::string_view rest(bytes);
  size_t rs = rest.find(common::kRS);
  r.label = std::string(rest.substr(0, rs));
  while (rs != std::string_view::npos && rs + 1 < rest.size()) {
    const size_t next = rest.find(common::kRS, rs + 1);
    const std::string_view piece = rest.substr(rs + 1, next == std::string_view::npos ? std::string_view::npos : next - rs - 1);
    if (!piece.empty()) r.fields.push_back(Field::FromTaggedText(piece));
    rs = next;
  }
  return r;
}

std::string ToRecordText(const Record& record) {
  std::string out = record.label;
  for (const Field& f : record.fields) {
    out.push_back(common::kRS);
    out += f.TaggedText();
  }
  return out;
}

}  // namespace catalog
