/*
 * Appends a record and its line end in one locked call, then maps the outcome to a result and to
 * the cataloguer's message.
 */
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
      // With no default case, compilers can warn when a new outcome is not handled here.
      break;
  }
  return ExchangeAppend::WriteFailed;
}

std::string ExchangeFailureMessage(ExchangeAppend outcome, const std::string& setting) {
  switch (outcome) {
    case ExchangeAppend::Saved:
      return {};
    case ExchangeAppend::OpenFailed:
      return "文件 [" + setting + "] 没打开，继续执行时，系统可能会出错。！";
    case ExchangeAppend::WriteFailed:
      break;
  }
  return "文件 [" + setting + "] 写入失败，记录没有保存！";
}

}  // namespace catalog
