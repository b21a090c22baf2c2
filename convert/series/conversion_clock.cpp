/*
 * Gives the conversion its current time, from a replaceable clock or else the system's local time,
 * and formats it. The overload taking a state stores its first reading there, so later calls with
 * that state format the same moment even if the clock is changed meanwhile.
 */
#include "convert/series/conversion_clock.h"

#include <utility>

namespace convert {
namespace {

std::tm SystemLocalTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r: no shared result, and the zone file is not looked at
  // again for every call (std::localtime checks it each time).
  localtime_r(&now, &local);
  return local;
}

ConversionClock& Clock() {
  static ConversionClock clock;
  return clock;
}

}  // namespace

std::tm ConversionTime() {
  const ConversionClock& clock = Clock();
  return clock ? clock() : SystemLocalTime();
}

namespace {

std::string Format(const std::tm& t, std::string_view format) {
  std::string fmt(format);
  char buffer[64];
  // strftime returns 0 when the text and its terminator exceed the 64 bytes; the result is then
  // empty.
  size_t n = std::strftime(buffer, sizeof buffer, fmt.c_str(), &t);
  return std::string(buffer, n);
}

}  // namespace

std::string FormatConversionTime(std::string_view format) {
  return Format(ConversionTime(), format);
}

std::string FormatConversionTime(ConversionState& state, std::string_view format) {
  if (!state.conversionTime) state.conversionTime = ConversionTime();
  return Format(*state.conversionTime, format);
}

void SetConversionClock(ConversionClock clock) { Clock() = std::move(clock); }

ScopedConversionClock::ScopedConversionClock(const std::tm& fixed) {
  SetConversionClock([fixed] { return fixed; });
}

ScopedConversionClock::~ScopedConversionClock() { SetConversionClock({}); }

}  // namespace convert
