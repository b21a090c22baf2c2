// ISO 2709 exchange records with the CNMARC leader: 4-digit field lengths,
// 5-digit starting positions, "@" subfield marks written as US.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/record.h"

namespace catalog {

inline constexpr size_t kLabelBytes = 24;
inline constexpr size_t kTagBytes = 3;
inline constexpr size_t kMaxFieldBytes = 9999;     // a field with its terminator
inline constexpr size_t kMaxRecordBytes = 99999;

enum class IsoRefusal {
  None,
  LabelLength,     // the record label is not 24 bytes
  TagLength,       // a tag is not 3 bytes
  FieldTooLong,    // a field with its terminator over 9999 bytes
  RecordTooLong,   // the whole record over 99999 bytes
  StructureByte,   // a field's data holds GS, RS or US, which would end it or the record
};

struct IsoBuild {
  std::string record;                 // the exchange record; empty when refused
  IsoRefusal refusal = IsoRefusal::None;
  std::string tag;                    // the field refused (TagLength, FieldTooLong, StructureByte)
  size_t bytes = 0;                   // the size that did not fit
  bool ok() const { return refusal == IsoRefusal::None; }
  // The reason for the cataloguer, GBK; empty when built.
  std::string Message() const;
};

// The record's fields in their order, each as its body (indicators and
// content) + RS; the label gives positions 5-11 and 17-23 of the leader. A
// record whose sizes do not fit the format's places is refused whole.
IsoBuild BuildIsoRecord(const Record& record);

}  // namespace catalog
