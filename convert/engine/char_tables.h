// The character tables and the operations on them: country codes, Unicode
// escapes, the CJK and date tests, name cleaning and simplification.
#pragma once

#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"

namespace convert {

class CharacterTables {
 public:
  explicit CharacterTables(ConversionState& state) : state_(state) {}

  std::string LookupCountryCode(std::string_view code) const;
  std::string ReplaceUnicodeEscapes(std::string_view text) const;
  bool HasCjkCharacter(std::string_view text) const;
  bool IsDateOnly(std::string_view text) const;
  std::string CleanName(std::string_view text) const;
  // The tail of CleanName: single blanks, trimmed, none in front of a
  // two-byte character.
  std::string NormalizeBlanks(std::string_view text) const;
  // NormalizeBlanks(text) as a view: of text itself where only its ends
  // change, else of buffer, where it is made.
  std::string_view NormalizedBlanksView(std::string_view text, std::string& buffer) const;
  std::string SimplifyCharacters(std::string_view name) const;

 private:
  ConversionState& state_;
};

}  // namespace convert
