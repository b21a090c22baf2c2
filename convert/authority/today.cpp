/*
 * Formats the local calendar date as eight digits, unless a fixed text is set, which is returned
 * instead; setter and reader share that text through FixedToday.
 */
#include "convert/authority/today.h"

#include <ctime>

namespace convert::authority {
namespace {

std::string& FixedToday() {
  static std::string fixed;
  return fixed;
}

}  // namespace

std::string TodayYmd() {
  if (!FixedToday().empty()) return FixedToday();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &local);
  return text;
}

void SetTodayForTesting(std::string_view ymd) { FixedToday().assign(ymd); }

}  // namespace convert::authority
