// Appending saved records to an ISO 2709 exchange file: each record followed
// by CR LF, nothing else ever written.
#pragma once

#include <string>

namespace catalog {

enum class ExchangeAppend {
  Saved,
  OpenFailed,    // the file cannot be opened or made (missing folder, a folder, no right)
  WriteFailed,   // opened, but the record did not reach the disk whole; the file is as before
};

// One append under the file's lock, flushed; path as SavePath gives it.
ExchangeAppend AppendToExchangeFile(const std::string& path, const std::string& isoRecord);

// The cataloguer's message for a save that did not reach the file named by
// setting (GBK): a file that did not open, or a write that failed and left
// the file as it was, so the record is not saved. Empty for Saved.
std::string ExchangeFailureMessage(ExchangeAppend outcome, const std::string& setting);

}  // namespace catalog
