// The one clock of the converters: the time in 005 and the default dates of
// 100 and 801 are read here, so a test can fix the moment of conversion.
#pragma once

#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"

namespace convert {

// The local time of the moment of conversion, broken down.
using ConversionClock = std::function<std::tm()>;

// The local time now, from the clock in use.
std::tm ConversionTime();
// The local time now formatted with a strftime format ("%Y%m%d").
std::string FormatConversionTime(std::string_view format);
// The conversion's own moment (read at its first use) formatted so.
std::string FormatConversionTime(ConversionState& state, std::string_view format);

// The same written into buffer, without an allocation: the view lasts as
// long as buffer.
inline constexpr size_t kConversionTimeBuffer = 64;
std::string_view FormatConversionTime(ConversionState& state, std::string_view format,
                                      std::span<char, kConversionTimeBuffer> buffer);

// Puts a clock in place (tests); an empty clock puts the system clock back.
void SetConversionClock(ConversionClock clock);

// Sets a fixed clock for the life of the object, then the system clock again.
class ScopedConversionClock {
 public:
  explicit ScopedConversionClock(const std::tm& fixed);
  ~ScopedConversionClock();
  ScopedConversionClock(const ScopedConversionClock&) = delete;
  ScopedConversionClock& operator=(const ScopedConversionClock&) = delete;
};

}  // namespace convert
