// The answer of the NII client's SEARCH and SEARCHID: lines cut at LF, each
// opened by an 8-byte label of the call's contract (common/contracts/
// nii_call.h). The count lines come first (SEARCH only), then one brief line
// per hit, the detail record of the first hit and one line per linked author
// record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/contracts/nii_call.h"

namespace catalog {

// The n-th line (from 0) whose first 8 bytes are label, without them and
// without a CR before its LF; nullopt when there is no such line.
std::optional<std::string> FindResponseLine(std::string_view answer, std::string_view label, int n);

// A count line read as a number: absent, not a plain decimal number, or too
// large for 32 bits counts as no number (the text is still kept).
struct AnswerCount {
  bool present = false;
  std::string text;
  std::optional<uint32_t> value;
};

// One brief line: its fields at RS, absent fields empty.
struct BriefRecord {
  std::string database;
  std::string id;
  std::string titleAndResponsibility;
  std::string publication;   // publisher ", " date
};

enum class DetailKind { None, Book, Serial };

struct NiiAnswer {
  AnswerCount hits;
  AnswerCount returned;
  std::vector<BriefRecord> briefs;   // in the order of the lines
  DetailKind detailKind = DetailKind::None;
  std::string detailRecord;          // the record lines, each + RS
  std::vector<std::string> authorRecords;
};

// Reads a whole answer (the content behind "$QRN$C=", LF or CR LF lines).
// Lines without a known label are passed over; an empty brief line or
// author line ends its list, as the workspace reads them. A monograph line
// wins over a serial line.
NiiAnswer ReadNiiAnswer(std::string_view answer);

}  // namespace catalog
