/*
 * Converts dialog units and does calendar arithmetic on plain values, without shared state.
 */
#include "platform/ui/types.h"

#include <algorithm>

namespace ui {

Rect FromDialogUnits(int left, int top, int width, int height) {
  // Halves round up: 7 units give 22 / 2 = 11 pixels.
  auto px = [](int dlu) { return (dlu * 3 + 1) / 2; };
  return Rect{px(left), px(top), px(width), px(height)};
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 31;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

Date MonthsLater(Date date, int months) {
  // Months count from zero: 31 January 2023 plus 1 gives 24277, hence February 2023, day cut to
  // 28.
  int index = date.year * 12 + (date.month - 1) + months;
  Date out;
  out.year = index / 12;
  out.month = index % 12 + 1;
  out.day = std::min(date.day, DaysInMonth(out.year, out.month));
  return out;
}

}  // namespace ui
