#include "catalog/exchange_file.h"

#include <algorithm>

#include "common/pieces.h"
#include "platform/fs/fs.h"

namespace catalog {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// True when part can be the beginning of a record cut off before its end:
// its first bytes (up to five) are the digits of the record length, and a
// part with all five is shorter than that length.
bool IsCutOffRecord(std::string_view part) {
  const size_t digits = std::min<size_t>(part.size(), 5);
  size_t length = 0;
  for (size_t i = 0; i < digits; ++i) {
    if (part[i] < '0' || part[i] > '9') return false;
    length = length * 10 + static_cast<size_t>(part[i] - '0');
  }
  return digits < 5 || part.size() < length;
}

}  // namespace

std::optional<fs::AppendRepair> MendExchangeFileEnd(std::string_view tail, uint64_t tailStart) {
  // A record ends with GS, which no GBK byte of its data equals.
  const size_t gs = tail.rfind(common::kGS);
  if (gs == std::string_view::npos) {
    // No whole record in view: the whole file must be one cut-off record.
    if (tailStart > 0 || !IsCutOffRecord(tail)) return std::nullopt;
    return fs::AppendRepair{0, {}};
  }
  const uint64_t recordEnd = tailStart + gs + 1;
  std::string_view after = tail.substr(gs + 1);
  // A whole line end, or the LF alone that another program may have written.
  if (after == kLineEnd || after == "\n") return fs::AppendRepair{recordEnd + after.size(), {}};
  if (after.substr(0, kLineEnd.size()) == kLineEnd) {
    if (!IsCutOffRecord(after.substr(kLineEnd.size()))) return std::nullopt;
    return fs::AppendRepair{recordEnd + kLineEnd.size(), {}};
  }
  // The last record's own line end is missing or cut: it gets a whole one.
  if (!after.empty() && after != "\r") return std::nullopt;
  return fs::AppendRepair{recordEnd, std::string(kLineEnd)};
}

ExchangeAppend AppendToExchangeFile(const std::string& path, const std::string& isoRecord) {
  switch (fs::AppendFileLocked(path, isoRecord + "\r\n", MendExchangeFileEnd, kExchangeTailWindow)) {
    case fs::AppendOutcome::Done:
      return ExchangeAppend::Saved;
    case fs::AppendOutcome::OpenFailed:
      return ExchangeAppend::OpenFailed;
    case fs::AppendOutcome::WriteFailed:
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
