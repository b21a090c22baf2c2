#include "convert/engine/conversion_clock.h"

#include <utility>

namespace convert {
namespace {

std::tm SystemLocalTime() {
  std::time_t now = std::time(nullptr);
  // localtime_r: no shared result, and the zone file is not looked at
  // again for every call (std::localtime checks it each time). Its answer
  // for one second is the same every time, so the last second's is kept:
  // the conversions of a batch mostly fall into the same second.
  thread_local std::time_t lastSecond = static_cast<std::time_t>(-1);
  thread_local std::tm lastLocal{};
  if (now != lastSecond || now == static_cast<std::time_t>(-1)) {
    std::tm local{};
    localtime_r(&now, &local);
    lastLocal = local;
    lastSecond = now;
  }
  return lastLocal;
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

// A bounded writer: Put fails once the text would not fit.
struct Digits {
  char* out;
  size_t size = 0;
  size_t capacity;
  bool Put(char c) {
    if (size == capacity) return false;
    out[size++] = c;
    return true;
  }
  // value zero-padded to width, when it lies in [low, high].
  bool Number(int value, int low, int high, int width) {
    if (value < low || value > high || size + static_cast<size_t>(width) > capacity) return false;
    for (int i = width - 1; i >= 0; --i, value /= 10)
      out[size + i] = static_cast<char>('0' + value % 10);
    size += static_cast<size_t>(width);
    return true;
  }
};

// The formats the fields use (digits and plain bytes) written directly:
// false for any other conversion, a field out of its usual range or a text
// too long for the buffer, which strftime then deals with.
bool FormatDigits(const std::tm& t, std::string_view format, Digits& digits) {
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '\0') return false;
    if (format[i] != '%') {
      if (!digits.Put(format[i])) return false;
      continue;
    }
    if (++i == format.size()) return false;
    bool written = false;
    switch (format[i]) {
      case 'Y': written = digits.Number(t.tm_year + 1900, 1000, 9999, 4); break;
      case 'm': written = digits.Number(t.tm_mon + 1, 1, 12, 2); break;
      case 'd': written = digits.Number(t.tm_mday, 1, 31, 2); break;
      case 'H': written = digits.Number(t.tm_hour, 0, 23, 2); break;
      case 'M': written = digits.Number(t.tm_min, 0, 59, 2); break;
      case 'S': written = digits.Number(t.tm_sec, 0, 60, 2); break;
      default: break;
    }
    if (!written) return false;
  }
  return true;
}

std::string_view FormatInto(const std::tm& t, std::string_view format,
                            std::span<char, kConversionTimeBuffer> buffer) {
  // strftime answers nothing for a text that does not fit its buffer with
  // the closing NUL.
  Digits digits{buffer.data(), 0, buffer.size() - 1};
  if (FormatDigits(t, format, digits)) return std::string_view(buffer.data(), digits.size);
  std::string fmt(format);
  size_t n = std::strftime(buffer.data(), buffer.size(), fmt.c_str(), &t);
  return std::string_view(buffer.data(), n);
}

std::string Format(const std::tm& t, std::string_view format) {
  char buffer[kConversionTimeBuffer];
  return std::string(FormatInto(t, format, buffer));
}

}  // namespace

std::string FormatConversionTime(std::string_view format) {
  return Format(ConversionTime(), format);
}

std::string FormatConversionTime(ConversionState& state, std::string_view format) {
  if (!state.conversionTime) state.conversionTime = ConversionTime();
  return Format(*state.conversionTime, format);
}

std::string_view FormatConversionTime(ConversionState& state, std::string_view format,
                                      std::span<char, kConversionTimeBuffer> buffer) {
  if (!state.conversionTime) state.conversionTime = ConversionTime();
  return FormatInto(*state.conversionTime, format, buffer);
}

void SetConversionClock(ConversionClock clock) { Clock() = std::move(clock); }

ScopedConversionClock::ScopedConversionClock(const std::tm& fixed) {
  SetConversionClock([fixed] { return fixed; });
}

ScopedConversionClock::~ScopedConversionClock() { SetConversionClock({}); }

}  // namespace convert
