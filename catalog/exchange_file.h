// Appending saved records to an ISO 2709 exchange file: each record followed
// by CR LF, nothing else ever written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/fs.h"

namespace catalog {

enum class ExchangeAppend {
  Saved,
  OpenFailed,    // the file cannot be opened or made (missing folder, a folder, no right)
  WriteFailed,   // opened, but the record did not reach the disk whole; the file is as before
};

// One append under the file's lock, flushed; path as SavePath gives it.
// A file that does not end with a whole record and its CR LF (the end of a
// save that was cut off) is first cut back behind its last whole record, or
// given the CR LF its last record lacks; an end that is no cut-off record is
// left as it is and the append fails.
ExchangeAppend AppendToExchangeFile(const std::string& path, const std::string& isoRecord);

// The mend of an exchange file's end that AppendToExchangeFile makes: tail
// is the file's last bytes, beginning at tailStart of the file (at most
// kExchangeTailWindow of them); nullopt when the end is no cut-off record.
inline constexpr size_t kExchangeTailWindow = 128 * 1024;   // more than a record and its CR LF
std::optional<fs::AppendRepair> MendExchangeFileEnd(std::string_view tail, uint64_t tailStart);

// The cataloguer's message for a save that did not reach the file named by
// setting (GBK): a file that did not open, or a write that failed and left
// the file as it was, so the record is not saved. Empty for Saved.
std::string ExchangeFailureMessage(ExchangeAppend outcome, const std::string& setting);

}  // namespace catalog
