/*
 * Reads and formats the time, taking it from one shared atomic value instead of the system clock
 * while that value is not negative.
 */
#include "platform/clock/clock.h"

#include <atomic>

namespace wallclock {

namespace {
std::atomic<std::time_t> g_fixed{-1};
}

std::time_t Now() {
  std::time_t fixed = g_fixed.load();
  return fixed >= 0 ? fixed : std::time(nullptr);
}

std::string LocalTime(const char* format, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[64];
  // A result too long for the buffer makes strftime answer 0, which gives an empty text.
  size_t n = std::strftime(text, sizeof text, format, &local);
  return std::string(text, n);
}

std::string LocalTime(const char* format) { return LocalTime(format, Now()); }

void FixNow(std::optional<std::time_t> when) { g_fixed.store(when ? *when : -1); }

}  // namespace wallclock
