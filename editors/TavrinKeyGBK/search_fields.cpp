/*
 * Turns the raw combo and edit texts into a search request by cutting codes out at "_" and quoting
 * the terms. The refusal checks are separate and run on the raw texts, so a caller has to run them
 * before building.
 */
#include "search_fields.h"

#include "common/pieces.h"

namespace keygbk {

namespace {
// Field 0 is the label with its blanks, so "ISBN   _ISBNKEY=" gives "ISBNKEY=".
std::string KeyCode(const std::string& keyText) { return common::GetCharField(keyText, '_', 1); }

void AppendTerm(std::string& out, const std::string& keyText, const std::string& term) {
  out += KeyCode(keyText);
  out += '"';
  out += term;
  out += '"';
}
}  // namespace

std::string BuildSearchExpression(const SearchFields& fields) {
  std::string out;
  if (!fields.terms[0].empty()) AppendTerm(out, fields.keys[0], fields.terms[0]);
  for (int n = 1; n < 4; ++n) {
    // An empty term drops its operator and key too. Term 1 has to be filled, or the expression
    // would open with a blank and an operator.
    if (fields.terms[n].empty()) continue;
    out += ' ';
    out += fields.operators[n - 1];
    out += ' ';
    AppendTerm(out, fields.keys[n], fields.terms[n]);
  }
  return out;
}

SearchRequest MakeSearchRequest(const SearchFields& fields) {
  return SearchRequest{common::GetCharField(fields.database, '_', 1), common::GetCharField(fields.database, '_', 2),
                       BuildSearchExpression(fields)};
}

// The cast to unsigned char keeps GBK bytes from 0x80 up, negative where char is signed, from
// counting as control bytes.
bool HoldsRefusedText(std::string_view text) {
  if (common::FindAtBoundary(text, common::kPieceSep) != std::string_view::npos) return true;
  // Double quotes and control bytes are below 0x40, so never a trail byte.
  for (char c : text)
    if (c == '"' || (static_cast<unsigned char>(c) < 0x20)) return true;
  return false;
}

bool HoldsRefusedText(const SearchFields& fields) {
  for (const auto& t : fields.terms)
    if (HoldsRefusedText(t)) return true;
  for (const auto& t : fields.operators)
    if (HoldsRefusedText(t)) return true;
  for (const auto& t : fields.keys)
    if (HoldsRefusedText(t)) return true;
  return HoldsRefusedText(fields.database);
}

}  // namespace keygbk
