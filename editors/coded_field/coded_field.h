// A text of fixed-position codes being edited: the field text, the elements
// it is cut into, the codes allowed in each, and where the next picked code
// goes. Positions count bytes of the GBK text; every code is plain ASCII.
#pragma once

#include <string>
#include <vector>

namespace editors {

struct ElementSlot {
  int start = 0;    // offset of the element in the field text
  int length = 0;   // its number of characters
};

struct CodeEntry {
  int element = 0;  // index into the position table
  std::string text; // code, "=" and meaning
};

// The code of a list line: what stands before its first "=" (the whole line
// when it has none). A code of blanks is a code too.
std::string CodeOf(const std::string& line);

class CodedField {
 public:
  static constexpr int kMaxSlots = 40;
  static constexpr int kMaxCodes = 320;

  std::string fieldText;
  std::vector<ElementSlot> slots;   // the position table
  std::vector<CodeEntry> codes;     // the code table, in list order
  int currentElement = 0;
  int codeLength = 0;               // of the first listed line
  int subPosition = 0;              // where in the current element the next code goes
  std::string lastListing;          // the lines listed last, concatenated
  int lastListingElement = -1;      // and the element they were listed for

  // Rows beyond the tables' sizes are dropped.
  void AddSlot(int start, int length);
  void AddCode(int element, std::string text);
  int ElementCount() const { return static_cast<int>(slots.size()); }
  int ElementLength(int k) const;

  // The element's characters of the field text (fewer or none where the
  // text ends early).
  std::string ElementText(int k) const;
  // The current element's lines. Sets the code length; listing another
  // element, or other lines, starts again at the element's first position.
  std::vector<std::string> FillCodeList();
  // Writes the line's code into element k of value (padded with blanks to
  // the element) at the sub-position, rebuilds the field text and moves the
  // sub-position past the code (back to 0 at the element's end). A field
  // text that ends before the element is padded with blanks up to it, so
  // the code lands at its own position. Returns the new element value.
  std::string ApplyCodeAtCursor(const std::string& line, std::string value, int k);
};

}  // namespace editors
