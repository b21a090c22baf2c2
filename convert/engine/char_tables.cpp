// The character tables and the operations on them: country codes, Unicode
// escapes, the CJK and date tests, name cleaning and simplification.
#include "convert/engine/char_tables.h"

#include <algorithm>
#include <array>

#include "convert/engine/gbk_search.h"
#include "convert/engine/unicode_escapes.h"
#include "convert/engine/variant_table.h"

namespace convert {

void BuildVariantTable(ConversionState& state) { state.variantTableBuilt = true; }
void BuildPunctuationGroups(ConversionState& state) {
  state.punctuationGroups = StandardPunctuationGroups();
}
void BuildCountryCodeTable(ConversionState& state) {
  state.countryCodeTable = StandardCountryCodes();
}

std::string CharacterTables::LookupCountryCode(std::string_view code) const {
  const auto standard = StandardCountryCodes();
  if (state_.countryCodeTable.data() == standard.data() &&
      state_.countryCodeTable.size() == standard.size()) {
    const size_t row = StandardCountryRow(code);
    return std::string(row == kNoCountryRow ? code : standard[row].iso);
  }
  for (const CountryPair& pair : state_.countryCodeTable) {
    if (pair.marc == code) return std::string(pair.iso);
  }
  return std::string(code);
}

std::string CharacterTables::ReplaceUnicodeEscapes(std::string_view text) const {
  static constexpr std::string_view kDiamond = "◆";
  static constexpr size_t kEscapeLength = 9;  // "◆", "U" + 4 digits, 2 closing bytes
  const auto rows = StandardUnicodeEscapes();
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;  // text before this is in out
  for (size_t p = gbk::Find(text, kDiamond); p != gbk::npos;) {
    const std::string_view key = text.substr(p + kDiamond.size(), 5);
    const UnicodeEscape* row = nullptr;
    if (key.size() == 5) {
      for (const UnicodeEscape& r : rows) {
        if (r.key == key) {
          row = &r;
          break;
        }
      }
    }
    // Behind the escape's 9 bytes (clamped at the end of the text), at the
    // next character boundary.
    size_t next = p + kDiamond.size();
    while (next < p + kEscapeLength && next < text.size()) next += gbk::CharLen(text, next);
    if (row) {
      // The replacement is no "◆", so the search goes on behind it.
      out.append(text.substr(copied, p - copied));
      out.append(row->gbk);
      copied = std::min(p + kEscapeLength, text.size());
      next = copied;
    }
    p = gbk::Find(text, kDiamond, next);
  }
  out.append(text.substr(std::min(copied, text.size())));
  return out;
}

bool CharacterTables::HasCjkCharacter(std::string_view text) const {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) continue;
    if (c != 0xA8) return true;
    ++i;  // GBK row A8: pinyin and accented Latin letters, with their second byte
  }
  return false;
}

bool CharacterTables::IsDateOnly(std::string_view text) const {
  // The order matters: "AD" goes before "BC", so in "ABCD" it is not found.
  static constexpr std::array<std::string_view, 22> kRemoved = {
      "．", ".", "AD", "BC", "生", "年", "－", "～", "-", "？", "?", " ",
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // A byte that no removed text holds can never go, so a text with one is
  // no date: most names end here, before the removals run.
  static const std::array<bool, 256> kRemovable = [] {
    std::array<bool, 256> removable{};
    for (std::string_view r : kRemoved)
      for (char c : r) removable[static_cast<unsigned char>(c)] = true;
    return removable;
  }();
  // Digits, ".", "-", "?" and blanks alone all go (each is removed wherever
  // it stands, and no longer removed text can hold them): a plain date.
  bool plain = true;
  for (char c : text) {
    if (!kRemovable[static_cast<unsigned char>(c)]) return false;
    plain = plain && ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '?' || c == ' ');
  }
  if (plain) return true;
  std::string rest(text);
  for (std::string_view r : kRemoved) gbk::EraseAll(rest, r);
  return rest.empty();
}

namespace {

// The blanks of a text without white space at its ends as NormalizeBlanks
// leaves them, in one pass: each run of blanks becomes one blank, and that
// one goes where a byte of 0x80 or more (a Chinese or Japanese character)
// follows the run. A blank is one byte and never a trail byte, so the text
// may be walked byte by byte. The text is rewritten in place, from its
// first blank on (the bytes in front of it stay); answers its new length.
size_t PutBlanksRight(char* text, size_t size, size_t firstBlank) {
  size_t kept = firstBlank;
  for (size_t i = firstBlank; i < size;) {
    if (text[i] != ' ') {
      text[kept++] = text[i++];
      continue;
    }
    // The run ends inside the text: its last byte is no blank.
    size_t j = i + 1;
    while (text[j] == ' ') ++j;
    if (static_cast<unsigned char>(text[j]) < 0x80) text[kept++] = ' ';
    i = j;
  }
  return kept;
}

size_t FirstBlank(std::string_view text) {
  return static_cast<size_t>(std::find(text.begin(), text.end(), ' ') - text.begin());
}

// NormalizeBlanks in place. Most names hold no blank and no white space at
// an end: they stay as they are.
void NormalizeBlanksIn(std::string& name) {
  const std::string_view trimmed = gbk::TrimmedView(name);
  const size_t front = static_cast<size_t>(trimmed.data() - name.data()), size = trimmed.size();
  if (size != name.size()) {
    name.resize(front + size);
    name.erase(0, front);
  }
  const size_t blank = FirstBlank(name);
  if (blank != name.size()) name.resize(PutBlanksRight(name.data(), name.size(), blank));
}

}  // namespace

std::string CharacterTables::CleanName(std::string_view text) const {
  std::string name(gbk::TrimmedView(text));
  gbk::EraseAll(name, "·");
  if (name.starts_with("[")) {
    size_t close = gbk::Find(name, "]");
    if (close != gbk::npos && close + 1 == name.size()) name = name.substr(1, close - 1);
  }
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kBrackets = {{
      {"[", "]"}, {"(", ")"}, {"（", "）"}, {"〔", "〕"}}};
  for (const auto& [open, close] : kBrackets) {
    // The first byte first: most names begin with none of the brackets.
    if (name.empty() || name[0] != open[0] || !name.starts_with(open)) continue;
    size_t at = gbk::Find(name, close);
    if (at != gbk::npos) name.erase(0, at + close.size());
  }
  NormalizeBlanksIn(name);
  return name;
}

std::string CharacterTables::NormalizeBlanks(std::string_view text) const {
  std::string name(text);
  NormalizeBlanksIn(name);
  return name;
}

std::string_view CharacterTables::NormalizedBlanksView(std::string_view text,
                                                       std::string& buffer) const {
  const std::string_view trimmed = gbk::TrimmedView(text);
  // Without a blank inside, the trimmed text is the answer: no copy.
  const size_t blank = FirstBlank(trimmed);
  if (blank == trimmed.size()) return trimmed;
  buffer.assign(trimmed);
  buffer.resize(PutBlanksRight(buffer.data(), buffer.size(), blank));
  return buffer;
}

std::string CharacterTables::SimplifyCharacters(std::string_view name) const {
  std::string out = CleanName(name);
  if (state_.variantTableBuilt) VariantTable::ReplaceVariantsIn(out);
  return out;
}

}  // namespace convert
