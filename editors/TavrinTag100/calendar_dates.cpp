/*
 * Converts between the fixed-width digit texts of date elements and calendar dates. Reading falls
 * back to today's date on a bad text, so the calendar gets a date without an error path.
 */
#include "calendar_dates.h"

#include <cstdio>
#include <ctime>

namespace editors {
namespace {

// The number in value[from, from + count) when every character is a digit.
bool Digits(const std::string& value, size_t from, size_t count, int& out) {
  // Checked before the loop, which would otherwise index past the end of a short text.
  if (value.size() < from + count) return false;
  out = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (value[i] < '0' || value[i] > '9') return false;
    out = out * 10 + (value[i] - '0');
  }
  return true;
}

}  // namespace

ui::Date Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (const std::tm* t = std::localtime(&now)) local = *t;
  // std::tm counts years from 1900 and months from 0.
  return ui::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

ui::Date DateOfFullDate(const std::string& value) {
  int year = 0, month = 0, day = 0;
  if (!Digits(value, 0, 4, year) || !Digits(value, 4, 2, month) || !Digits(value, 6, 2, day)) return Today();
  // The month is tested before DaysInMonth is called with it. "20230229" fails on the day, as that
  // February has 28.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > ui::DaysInMonth(year, month)) return Today();
  return ui::Date{year, month, day};
}

ui::Date DateOfYear(const std::string& value) {
  int year = 0;
  if (!Digits(value, 0, 4, year) || year < 1) return Today();
  return ui::Date{year, 1, 1};
}

std::string FullDateText(const ui::Date& date) {
  char buf[32];
  // The remainders hold the text to eight characters: year 12024 is written as "2024".
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", date.year % 10000, date.month % 100, date.day % 100);
  return buf;
}

std::string YearText(const ui::Date& date) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", date.year % 10000);
  return buf;
}

}  // namespace editors
