/*
 * Converts setting values between their stored text and numbers, switches, lists and combo texts.
 * Each form has a writer and a reader without shared state. A coded item need not come back as it
 * was: the length of its blank run is not stored, so the reader supplies it.
 */
#include "common/settings/value_codecs.h"

#include <climits>

// '/', '#' and ' ' are all below 0x40, so none is ever a GBK trail byte and
// the codecs may work on bytes.

namespace settings {

std::string FormatNumber(int value) { return std::to_string(value); }

int ReadNumber(std::string_view value) {
  size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || (value[i] >= '\t' && value[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
  long long n = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    n = n * 10 + (value[i] - '0');
    // Stopping here keeps a long run of digits from overflowing n. The bound is one above INT_MAX
    // so that "-2147483648" is still read in full and negated to INT_MIN.
    if (n > static_cast<long long>(INT_MAX) + 1) break;   // clamped below
  }
  if (negative) n = -n;
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

std::string FormatSwitch(bool on) { return on ? "TRUE" : "FALSE"; }

bool ReadSwitch(std::string_view value) { return value == "TRUE"; }

std::string JoinComboItems(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += '/';
    out += items[i];
  }
  return out;
}

void FillComboFromList(std::vector<std::string>& items, std::string_view value) {
  items.clear();
  size_t from = 0;
  // The <= lets "a/" go round once more with from at the end, where the empty piece stops the
  // loop; "a/b" ends at the missing slash instead.
  while (from <= value.size()) {
    size_t slash = value.find('/', from);
    std::string_view piece =
        value.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
    if (piece.empty()) break;
    items.emplace_back(piece);
    if (slash == std::string_view::npos) break;
    from = slash + 1;
  }
}

std::vector<std::string> SplitComboList(std::string_view value) {
  std::vector<std::string> items;
  FillComboFromList(items, value);
  return items;
}

std::string EncodeComboValue(std::string_view text) {
  std::string out;
  bool marked = false;
  for (char c : text) {
    if (c != ' ') {
      out += c;
    } else if (!marked) {
      // Later blanks are dropped even when other characters stand between: "A B C" becomes "A#BC".
      out += '#';
      marked = true;
    }
  }
  return out;
}

std::string DecodeComboValue(std::string_view stored, int blanks) {
  std::string out;
  for (char c : stored) {
    // A count of zero or less removes the mark; the test keeps a negative one from becoming a huge
    // size.
    if (c == '#') out.append(static_cast<size_t>(blanks > 0 ? blanks : 0), ' ');
    else out += c;
  }
  return out;
}

}  // namespace settings
