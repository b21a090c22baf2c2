#include "catalog/exchange_file.h"

#include "platform/fs/fs.h"

namespace catalog {

ExchangeAppend AppendToExchangeFile(const std::string& path, const std::string& isoRecord) {
  switch (fs::AppendFileLocked(path, isoRecord + "\r\n")) {
    case fs::AppendOutcome::Done:
      return ExchangeAppend::Saved;
    case fs::AppendOutcome::OpenFailed:
      return ExchangeAppend::OpenFailed;
    case fs::AppendOutcome::WriteFailed:
      break;
  }
  return ExchangeAppend::WriteFailed;
}

}  // namespace catalog
