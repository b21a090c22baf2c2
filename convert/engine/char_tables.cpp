// The character tables and the operations on them: country codes, Unicode
// escapes, the CJK and date tests, name cleaning and simplification.
#include "convert/engine/char_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// NormalizeBlanks in place: each run of blanks becomes one blank. A blank is
// one byte and never a trail byte, so the text may be walked byte by byte;
// the kept bytes never overtake the bytes still to be read.
void NormalizeBlanksIn(std::string& name) {
  // A name without a blank, whose ends are no white space, stays as it is:
  // most names, which one loop answers.
  auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  if (std::find(name.begin(), name.end(), ' ') == name.end() &&
      (name.empty() || (!white(name.front()) && !white(name.back()))))
    return;
  char* const first = name.data();
  char* kept = first;
  for (const char c : name) {
    if (c == ' ' && kept != first && kept[-1] == ' ') continue;
    *kept++ = c;
  }
  // Trimmed; then a blank in front of a Chinese or Japanese character goes
  // (the byte behind a blank begins a character). The kept bytes move to
  // the front of the same text.
  const std::string_view trimmed =
      gbk::TrimmedView(std::string_view(first, static_cast<size_t>(kept - first)));
  const size_t b = static_cast<size_t>(trimmed.data() - first), e = b + trimmed.size();
  size_t out = 0;
  for (size_t i = b; i < e; ++i) {
    if (first[i] == ' ' && i + 1 < e && static_cast<unsigned char>(first[i + 1]) >= 0x80) continue;
    first[out++] = first[i];
  }
  name.resize(out);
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

std::string CharacterTables::SimplifyCharacters(std::string_view name) const {
  std::string out = CleanName(name);
  if (state_.variantTableBuilt) VariantTable::ReplaceVariantsIn(out);
  return out;
}

}  // namespace convert
