// The saved exchange records as an outside reader (yaz-marcdump) reads
// them, against what the record list showed, so that the expectation never
// comes from the program's own record builder.
#pragma once

#include <string>
#include <vector>

#include "catalog/record_rows.h"

namespace e2e {

// Each record of the ISO 2709 file as yaz-marcdump's line format prints it
// (its leader line, then one line a field); a complaint of the reader other
// than its known one about leader positions 22-23 is a line of its own,
// so it shows in a comparison.
std::vector<std::vector<std::string>> MarcDumpRecords(const std::string& isoFile);

// The lines the reader prints for a record whose list showed these rows,
// by the exchange format's own rules: a field's directory entry is 12 bytes,
// the base address follows the directory and its terminator, a data field is
// its indicators and "@" subfields, the record ends with its terminator.
std::vector<std::string> DumpLinesOf(const std::vector<catalog::RecordRow>& rows);

}  // namespace e2e
