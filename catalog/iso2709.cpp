#include "catalog/iso2709.h"

#include <cstdio>

#include "common/pieces.h"

namespace catalog {

namespace {

// The bytes of the record's own structure (record end, field end, subfield
// mark); a field body holding one would break it.
constexpr char kStructureBytes[] = {common::kGS, common::kRS, common::kUS, '\0'};

IsoBuild Refused(IsoRefusal why, std::string tag, size_t bytes) {
  IsoBuild b;
  b.refusal = why;
  b.tag = std::move(tag);
  b.bytes = bytes;
  return b;
}

// Every "@" that begins a character becomes the subfield mark US. Each part
// is walked on its own, so a broken character at the end of one field never
// shifts the walk through the next.
std::string MarksToUs(std::string text) {
  for (size_t i = 0; i < text.size(); i += common::CharLength(text, i))
    if (text[i] == '@') text[i] = common::kUS;
  return text;
}

}  // namespace

std::string IsoBuild::Message() const {
  char text[160];
  switch (refusal) {
    case IsoRefusal::None:
      return {};
    case IsoRefusal::LabelLength:
      std::snprintf(text, sizeof text, "记录头标区长 %zu 字节，应为 24 字节", bytes);
      break;
    case IsoRefusal::TagLength:
      std::snprintf(text, sizeof text, "字段标识 [%s] 不是 3 个字节", tag.c_str());
      break;
    case IsoRefusal::FieldTooLong:
      std::snprintf(text, sizeof text, "字段 [%s] 长 %zu 字节，超过 9999 字节", tag.c_str(), bytes);
      break;
    case IsoRefusal::RecordTooLong:
      std::snprintf(text, sizeof text, "记录长 %zu 字节，超过 99999 字节", bytes);
      break;
    case IsoRefusal::StructureByte:
      std::snprintf(text, sizeof text, "字段 [%s] 的数据中有记录分隔符", tag.c_str());
      break;
  }
  return text;
}

IsoBuild BuildIsoRecord(const Record& record) {
  if (record.label.size() != kLabelBytes) return Refused(IsoRefusal::LabelLength, {}, record.label.size());
  std::string directory, data;
  char entry[48];
  for (const Field& f : record.fields) {
    if (f.tag().size() != kTagBytes) return Refused(IsoRefusal::TagLength, f.tag(), f.tag().size());
    const std::string body = f.Body();
    if (body.size() + 1 > kMaxFieldBytes) return Refused(IsoRefusal::FieldTooLong, f.tag(), body.size() + 1);
    // No trail byte is below 0x40, so a plain search finds these bytes.
    if (body.find_first_of(kStructureBytes) != std::string::npos) return Refused(IsoRefusal::StructureByte, f.tag(), 0);
    std::snprintf(entry, sizeof entry, "%04zu%05zu", body.size() + 1, data.size());
    directory += MarksToUs(f.tag());
    directory += entry;
    data += MarksToUs(body);
    data.push_back(common::kRS);
  }
  directory.push_back(common::kRS);
  data.push_back(common::kGS);
  const size_t length = kLabelBytes + directory.size() + data.size();
  // Every starting position and the base address are below the length.
  if (length > kMaxRecordBytes) return Refused(IsoRefusal::RecordTooLong, {}, length);

  char number[8];
  std::snprintf(number, sizeof number, "%05zu", length);
  std::string leader = number + record.label.substr(5, 7);
  std::snprintf(number, sizeof number, "%05zu", kLabelBytes + directory.size());
  leader += number + record.label.substr(17);
  IsoBuild b;
  b.record = MarksToUs(leader) + directory + data;
  return b;
}

}  // namespace catalog
