// The form check of a Chinese Library Classification number as the 690
// field carries it: a class letter (two for class T), then groups of at most
// three digits split by "." ("-" restarts the count).
#pragma once

#include <string>

namespace catalog {

// Empty when the number passes; otherwise "◆[" + number + the reason.
std::string CheckClassNumber(const std::string& number);

}  // namespace catalog
