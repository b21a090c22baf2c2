// Local time as text ("%Y%m%d", "%Y%m%d%H%M%S"). Tests may fix the clock so
// that dates written by the program can be checked.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace wallclock {

// Seconds since the epoch: the fixed time when one is set, else now.
std::time_t Now();
// strftime of Now() in local time.
std::string LocalTime(const char* format);
std::string LocalTime(const char* format, std::time_t when);
// Fixes the clock of this library's copy (nullopt: real time again).
void FixNow(std::optional<std::time_t> when);

}  // namespace wallclock
