// The value forms of Control/System.txt, shared by every reader and writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace settings {

// Number: written with "%d"; read as atoi reads it (leading blanks, a sign,
// digits; anything else ends it, no digits give 0; out of range is clamped).
std::string FormatNumber(int value);
int ReadNumber(std::string_view value);

// Switch: "TRUE" when set, "FALSE" otherwise; only exactly "TRUE" reads as set.
std::string FormatSwitch(bool on);
bool ReadSwitch(std::string_view value);

// List: items joined by "/" in order, none before the first or after the last.
std::string JoinComboItems(const std::vector<std::string>& items);
// Empties items, then adds the pieces of value split at "/" in order; the
// first empty piece ends the list (so "" gives none and "a//b" gives "a").
void FillComboFromList(std::vector<std::string>& items, std::string_view value);
std::vector<std::string> SplitComboList(std::string_view value);

// Coded item: the combo text with its first blank written as "#" and every
// other blank dropped ("BOOK" + blanks + "_BOOK_BOOK" -> "BOOK#_BOOK_BOOK").
std::string EncodeComboValue(std::string_view text);
// Each "#" back into a run of blanks: the settings dialog uses 30, the
// search-expression editor and the main program 10.
inline constexpr int kDialogBlanks = 30;
inline constexpr int kEditorBlanks = 10;
std::string DecodeComboValue(std::string_view stored, int blanks = kDialogBlanks);

}  // namespace settings
