/*
 * Parses a search expression into terms and tests one catalogue record against them.
 * ParseSearchExpression yields the list, and ExpressionMatches folds it from left to right into
 * one result, asking TermMatches about each term. The key picks the comparison there: loose
 * containment for texts, equal digits for standard numbers, equality or a prefix for years, plain
 * equality for an id. No state is kept between calls.
 */
#include "standins/nii-server/search_expression.h"

#include <cctype>

#include "common/pieces.h"

namespace niistandin {

namespace {

struct KeyName {
  std::string_view name;
  SearchKey key;
};
// The names include the "=", so the parser stands on the opening quote once it has stepped over
// one. None is a prefix of another, so their order is free.
constexpr KeyName kKeys[] = {
    {"ISBNKEY=", SearchKey::Isbn},  {"ISSNKEY=", SearchKey::Issn},
    {"TITLEKEY=", SearchKey::Title}, {"AUTHKEY=", SearchKey::Author},
    {"PUBLKEY=", SearchKey::Publisher}, {"PUBPKEY=", SearchKey::Place},
    {"YEARKEY=", SearchKey::Year},  {"ID=", SearchKey::Id},
};

// Characters of a GBK text (by common::CharLength) with blanks and commas
// dropped and ASCII letters folded, so comparisons never start inside a
// two-byte character.
std::vector<std::string> LooseCharacters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = common::CharLength(text, i);
    if (len == 1) {
      // A byte inside a two-byte character is not folded or dropped here, because i moves on by
      // whole characters.
      if (c != ' ' && c != ',') out.emplace_back(1, static_cast<char>(std::toupper(c)));
    } else {
      out.emplace_back(text.substr(i, 2));
    }
    i += len;
  }
  return out;
}

// Digits and X of an ISBN or ISSN, upper case.
std::string StandardNumber(std::string_view text) {
  // Hyphens and blanks fall away: "4-06-123456-x" becomes "406123456X".
  std::string out;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'X')
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool AnyContains(const Record& r, std::initializer_list<std::string_view> tags, std::string_view value) {
  for (std::string_view tag : tags)
    for (const std::string& v : r.Values(tag))
      if (ContainsLoosely(v, value)) return true;
  return false;
}

// The responsibility part of a TRD value: after its " / ".
std::string Responsibility(const std::string& trd) {
  // The first " / " counts, so "T / A / B" gives "A / B". Without one the result is empty, which
  // matches no search value.
  size_t slash = trd.find(" / ");
  return slash == std::string::npos ? std::string() : trd.substr(slash + 3);
}

}  // namespace

bool ContainsLoosely(std::string_view haystack, std::string_view needle) {
  std::vector<std::string> h = LooseCharacters(haystack), n = LooseCharacters(needle);
  // A needle of only blanks and commas ends up empty too; without this line it would match at
  // position 0 of every text.
  if (n.empty()) return false;
  // Written as a sum because h.size() - n.size() would wrap round when the needle is the longer
  // one.
  for (size_t i = 0; i + n.size() <= h.size(); ++i) {
    size_t k = 0;
    while (k < n.size() && h[i + k] == n[k]) ++k;
    if (k == n.size()) return true;
  }
  return false;
}

// One pass with i as the byte position, which the messages report counted from 0. Keys and
// operators must be in upper case.
std::optional<std::vector<SearchTerm>> ParseSearchExpression(std::string_view text, std::string* error) {
  std::vector<SearchTerm> terms;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  auto fail = [&](const std::string& why) -> std::optional<std::vector<SearchTerm>> {
    if (error) *error = why;
    return std::nullopt;
  };
  while (true) {
    skipBlanks();
    if (i >= text.size()) break;
    SearchTerm term;
    // The first term has no operator and keeps Joiner::First; each later one must begin with its
    // operator.
    if (!terms.empty()) {
      size_t blank = text.find(' ', i);
      // The word is taken up to the next blank and compared whole, so "AND-NOT" is not read as
      // "AND". At the end of the text it takes the rest, and the missing key is then reported as
      // an unknown one.
      std::string_view op = text.substr(i, blank == std::string_view::npos ? std::string_view::npos : blank - i);
      if (op == "AND") term.joiner = Joiner::And;
      else if (op == "OR") term.joiner = Joiner::Or;
      else if (op == "AND-NOT") term.joiner = Joiner::AndNot;
      else return fail("unknown operator at " + std::to_string(i));
      i += op.size();
      skipBlanks();
    }
    bool known = false;
    for (const KeyName& k : kKeys) {
      if (text.substr(i, k.name.size()) == k.name) {
        term.key = k.key;
        i += k.name.size();
        known = true;
        break;
      }
    }
    if (!known) return fail("unknown search key at " + std::to_string(i));
    if (i >= text.size() || text[i] != '"') return fail("no opening quote at " + std::to_string(i));
    // The next quote ends the value; there is no escape for a quote inside it. A byte search is
    // enough, since the second byte of a GBK character is 0x40 or higher and a quote is 0x22.
    size_t close = text.find('"', i + 1);
    if (close == std::string_view::npos) return fail("no closing quote");
    term.value = std::string(text.substr(i + 1, close - i - 1));
    i = close + 1;
    terms.push_back(std::move(term));
  }
  if (terms.empty()) return fail("empty expression");
  return terms;
}

// An ISBN or ISSN search: the same digits and X under any of the tags.
bool StandardNumberMatches(const Record& r, std::initializer_list<std::string_view> tags, std::string_view value) {
  std::string want = StandardNumber(value);
  // Without this, a value with no digit or X would equal a stored number that has none either.
  if (want.empty()) return false;
  for (std::string_view tag : tags)
    for (const std::string& number : r.Values(tag))
      if (StandardNumber(number) == want) return true;
  return false;
}

bool TermMatches(const SearchTerm& term, const Record& r) {
  const std::string& v = term.value;
  switch (term.key) {
    case SearchKey::Isbn:
      return StandardNumberMatches(r, {"ISBN=", "XISBN="}, v);
    case SearchKey::Issn:
      return StandardNumberMatches(r, {"ISSN=", "XISSN="}, v);
    case SearchKey::Title:
      return AnyContains(r, {"TRD=", "TRR=", "TRVR=", "VTD=", "VTR=", "CWT=", "CWR=", "PTBTR="}, v);
    case SearchKey::Author: {
      if (AnyContains(r, {"AHDNG=", "AHDNGR=", "HDNG=", "HDNGR=", "HDNGVR=", "SFD=", "SAFD="}, v))
        return true;
      // Only the part after " / " is searched, so a name that stands in the title proper is no
      // author hit.
      for (const std::string& trd : r.Values("TRD="))
        if (ContainsLoosely(Responsibility(trd), v)) return true;
      return false;
    }
    case SearchKey::Publisher: return AnyContains(r, {"PUBL="}, v);
    case SearchKey::Place: return AnyContains(r, {"PUBP="}, v);
    case SearchKey::Year: {
      // An empty value is a prefix of any date, so it would hit every record that has a PUBDT=
      // value.
      if (v.empty()) return false;
      if (r.First("YEAR1=") == v) return true;
      // A prefix is enough here: "1998" hits "1998.4", and so does "199". YEAR1= above has to be
      // equal.
      for (const std::string& date : r.Values("PUBDT="))
        if (date.compare(0, v.size(), v) == 0) return true;
      return false;
    }
    case SearchKey::Id: return r.id == v;
  }
  return false;
}

// AND does not bind tighter than OR: with hits true, false, false, "a OR b AND c" is (true or
// false) and false, so false. An empty list gives false.
bool ExpressionMatches(const std::vector<SearchTerm>& terms, const Record& record) {
  bool result = false;
  for (const SearchTerm& term : terms) {
    bool hit = TermMatches(term, record);
    switch (term.joiner) {
      case Joiner::First: result = hit; break;
      case Joiner::And: result = result && hit; break;
      case Joiner::Or: result = result || hit; break;
      case Joiner::AndNot: result = result && !hit; break;
    }
  }
  return result;
}

}  // namespace niistandin
