#include "catalog/record.h"

#include "common/pieces.h"

namespace catalog {

namespace {

constexpr char kMark = '@';

// Subfields of content that begins with a mark; walks GBK characters so a
// trail byte "@" never opens a subfield.
std::vector<Subfield> ReadSubfields(std::string_view content) {
  std::vector<Subfield> out;
  size_t at = 0;   // content[at] is a mark
  while (at < content.size()) {
    Subfield s;
    size_t next = content.size();
    if (at + 1 < content.size()) {
      s.code = content[at + 1];
      // The code is a character of its own: a lead byte takes its trail.
      size_t walk = at + 1;
      walk += common::CharLength(content, walk);
      next = common::FindAtBoundary(content, std::string_view(&kMark, 1), walk);
      if (next == std::string_view::npos) next = content.size();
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
  Record r;
  std::vector<std::string> pieces = common::SplitPieces(bytes, std::string_view(&common::kRS, 1));
  if (pieces.empty()) return r;
  r.label = pieces[0];
  for (size_t i = 1; i < pieces.size(); ++i) r.fields.push_back(Field::FromTaggedText(pieces[i]));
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
