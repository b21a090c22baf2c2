/*
 * Reads a class number from left to right and returns the message for the first fault, or an empty
 * string. The only state is the count of digits since the last separator.
 */
#include "catalog/class_number.h"

#include <cstring>

namespace catalog {

namespace {
constexpr const char* kClassLetters = "ABCDEFGHIJKNOPQRSTUVXZ";
constexpr const char* kTClassLetters = "BDEFGHJKLMNPQSUV";

// strchr also finds the terminating zero, so that character is ruled out first.
bool OneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
}  // namespace

std::string CheckClassNumber(const std::string& number) {
  auto fail = [&](const char* reason) { return "◆[" + number + reason; };
  if (number.size() < 2) return fail("]690字段分类号太短");
  if (!OneOf(number[0], kClassLetters)) return fail("]690字段分类号首字母可能有错");
  size_t start = 1;
  if (number[0] == 'T') {
    if (!OneOf(number[1], kTClassLetters)) return fail("]690字段分类号T类字母可能有错");
    start = 2;
  }
  int digits = 0;
  for (size_t i = start; i < number.size(); ++i) {
    char c = number[i];
    // TP312.8 passes: the point after 312 resets the count. TP3128 fails at the 8.
    if (digits == 3) {
      if (c != '.') return fail("]690字段分类号分段标志可能有错");
      digits = 0;
    } else if (c == '-') {
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      return fail("]690字段分类号中的分段标志可能错");
    } else {
      return fail("]690字段分类号中的字符可能有错");
    }
  }
  return {};
}

}  // namespace catalog
