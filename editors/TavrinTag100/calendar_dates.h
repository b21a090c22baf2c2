// The dates of the field 100 editor's date elements as the calendar takes
// and gives them.
#pragma once

#include <string>

#include "platform/ui/types.h"

namespace editors {

// Today's local date.
ui::Date Today();
// The day an eight-character element (year, month, day) names; today's date
// for eight blanks and for anything that is no date (month 00, day 32,
// blanks among the digits, a short text).
ui::Date DateOfFullDate(const std::string& value);
// 1 January of a four-character year element; today for four blanks or a
// text that is no year.
ui::Date DateOfYear(const std::string& value);
// "%Y%m%d" and "%Y".
std::string FullDateText(const ui::Date& date);
std::string YearText(const ui::Date& date);

}  // namespace editors
