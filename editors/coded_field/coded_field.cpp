/*
 * Edits a text made of fixed-position codes. Slots cut the text into elements, and the code rows
 * supply the pick list of the current one. Listing sets the code length and decides whether the
 * sub-position starts again; applying a picked line writes its code there, rebuilds the field text
 * and moves on. List an element before applying to it, because a sub-position left from another
 * element would misplace the code.
 */
#include "editors/coded_field/coded_field.h"

#include <algorithm>

namespace editors {

std::string CodeOf(const std::string& line) {
  // '=' is below every GBK trail byte, so the first one found is a character.
  size_t eq = line.find('=');
  return eq == std::string::npos ? line : line.substr(0, eq);
}

void CodedField::AddSlot(int start, int length) {
  if (ElementCount() < kMaxSlots) slots.push_back(ElementSlot{start, length});
}

void CodedField::AddCode(int element, std::string text) {
  if (static_cast<int>(codes.size()) < kMaxCodes) codes.push_back(CodeEntry{element, std::move(text)});
}

int CodedField::ElementLength(int k) const { return k >= 0 && k < ElementCount() ? slots[k].length : 0; }

std::string CodedField::ElementText(int k) const {
  if (k < 0 || k >= ElementCount()) return {};
  size_t start = slots[k].start;
  if (start >= fieldText.size()) return {};
  return fieldText.substr(start, slots[k].length);
}

std::vector<std::string> CodedField::FillCodeList() {
  std::vector<std::string> lines;
  std::string joined;
  for (const auto& row : codes) {
    if (row.element != currentElement) continue;
    lines.push_back(row.text);
    joined += row.text;
  }
  // Only the first line's code is measured; an empty list gives 0.
  codeLength = lines.empty() ? 0 : static_cast<int>(CodeOf(lines.front()).size());
  // Listing the same lines again for the same element keeps the sub-position, so a refocus between
  // two picks does not send the second code back to the start.
  if (joined != lastListing || currentElement != lastListingElement) {
    subPosition = 0;
    lastListing = joined;
    lastListingElement = currentElement;
  }
  return lines;
}

std::string CodedField::ApplyCodeAtCursor(const std::string& line, std::string value, int k) {
  if (k < 0 || k >= ElementCount()) return value;
  const ElementSlot slot = slots[k];
  std::string code = CodeOf(line);
  if (static_cast<int>(value.size()) < slot.length) value.resize(slot.length, ' ');
  // In a slot of length 6 with value "abcdef" and sub-position 2, the code "xy" gives "abxyef" and
  // moves the sub-position to 4; another two-character code reaches 6 and wraps to 0.
  size_t at = std::min<size_t>(subPosition, value.size());
  std::string next = value.substr(0, at) + code;
  if (at + code.size() < value.size()) next += value.substr(at + code.size());
  // A code never reaches into the next element.
  if (static_cast<int>(next.size()) > slot.length) next.resize(slot.length);

  size_t start = slot.start;
  if (fieldText.size() < start) fieldText.resize(start, ' ');
  std::string rebuilt = fieldText.substr(0, start) + next;
  if (start + next.size() < fieldText.size()) rebuilt += fieldText.substr(start + next.size());
  fieldText = std::move(rebuilt);

  subPosition += static_cast<int>(code.size());
  if (subPosition >= slot.length) subPosition = 0;
  return next;
}

}  // namespace editors
