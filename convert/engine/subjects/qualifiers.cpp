// Taking dates, ruler qualifiers and the fuller form of a Western personal
// name out of the working heading. The walks go character by character, so
// a cut never falls inside a double-byte character.
#include <optional>

#include "convert/engine/gbk_search.h"
#include "convert/engine/subjects/subject_converter.h"
#include "convert/engine/subjects/subject_text.h"

namespace convert {
namespace {

using namespace subject_text;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool StartsAt(std::string_view text, size_t i, std::string_view prefix) {
  return text.substr(i, prefix.size()) == prefix;
}

std::string WithoutParentheses(std::string_view t) { return DeleteEach(t, {"(", ")"}); }

// A qualifier value of two bytes or fewer ("(10)") is left in the heading.
constexpr size_t kShortestQualifier = 3;

}  // namespace

const std::string& CSubjectConverter::TerminatedText(std::string_view text) const {
  const size_t n = text.size();
  if (piecesText_.size() == n + kSubdivisionMark.size() && piecesText_.compare(0, n, text) == 0)
    return piecesText_;
  // Copied before the pieces are cleared: text may have been one of them.
  piecesText_.assign(text).append(kSubdivisionMark);
  piecesKept_ = false;
  return piecesText_;
}

const std::vector<std::string>& CSubjectConverter::TrimmedPieces(std::string_view text) const {
  // Every piece ends with a mark, the last one too; the marks are searched
  // in the terminated text, as a mark may begin in the text's last bytes.
  // The terminated text is kept: it tells which text the pieces are of.
  const std::string& terminated = TerminatedText(text);
  if (piecesKept_) return pieces_;
  std::vector<std::string>& pieces = pieces_;
  pieces.clear();
  pieces.reserve(4);  // an entry element and a few subdivisions
  for (size_t start = 0;;) {
    const size_t end = gbk::Find(terminated, kSubdivisionMark, start);
    if (end == gbk::npos) break;
    const std::string_view piece =
        gbk::TrimmedView(std::string_view(terminated).substr(start, end - start));
    if (piece.empty()) break;
    pieces.emplace_back(piece);
    start = end + kSubdivisionMark.size();
  }
  piecesKept_ = true;
  return pieces;
}

// A subdivision that was nothing but its qualifier (Japan__History__1868-1912
// __Biography) is left out instead of standing as an empty piece, which would
// end the heading there and drop the subdivisions behind it.
// Every qualifier but a period (時代) holds a digit, and a period stands in
// parentheses: a piece with neither a digit nor "(" keeps its bytes and is
// not walked.
std::string CSubjectConverter::ExtractQualifiers(std::string_view text) {
  const std::vector<std::string>& pieces = TrimmedPieces(text);
  std::string result;
  for (size_t n = 0; n < pieces.size(); ++n) {
    const std::string& whole = pieces[n];
    const bool plain = !(ByteKinds(whole) & (kOpenByte | kDigitByte));
    if (n > 0 && !plain) {
      const std::string piece = CutQualifier(whole);
      if (!piece.empty()) result.append(kSubdivisionMark).append(piece);
    } else if (n > 0) {
      result.append(kSubdivisionMark).append(whole);  // a trimmed piece is never empty
    } else {
      result.append(plain ? whole : CutQualifier(whole));
    }
  }
  return result;
}

// The walk goes character by character; a "." or a character in front of
// "," is passed over. At "(" a parenthesised qualifier may be cut, at "," a
// date behind the comma, at "ca.", "B.C." or a digit the date that ends the
// piece; the first cut ends the walk.
std::string CSubjectConverter::CutQualifier(const std::string& p) {
  for (size_t i = 0; i < p.size();) {
    const size_t len = gbk::CharLen(p, i);
    const char c = p[i];
    if (c == '.' || (i + len < p.size() && p[i + len] == ',')) {
      i += len;
      continue;
    }
    if (c == '(') {
      size_t resume = i + 1;
      if (std::optional<std::string> cut = CutParenthesisedQualifier(p, i, resume)) return *cut;
      i = resume;
      continue;
    }
    if (c == ',') {
      if (std::optional<std::string> cut = CutDateAfterComma(p, i)) return *cut;
      ++i;
      continue;
    }
    // A date at the end begins with "ca.", "B.C." or a digit.
    if (c == 'c' || c == 'B' || IsDigit(c)) {
      if (std::optional<std::string> cut = CutDateAtEnd(p, i)) return *cut;
    }
    i += len;
  }
  return p;
}

// The qualifier between the "(" at open and the next ")": a period (時代), a
// date before Christ or of an era, a generation (代目), a ruler's number and
// title, or a plain date. Nothing when it is none of these; resume is then
// where the walk goes on.
std::optional<std::string> CSubjectConverter::CutParenthesisedQualifier(const std::string& p,
                                                                        size_t open,
                                                                        size_t& resume) {
  const size_t close = p.find(')', open + 1);
  if (close == std::string::npos) return std::nullopt;
  const std::string_view t = std::string_view(p).substr(open + 1, close - open - 1);
  const std::string_view before = std::string_view(p).substr(0, open);
  if (gbk::Contains(t, "時代")) {
    AddSubfield('z', gbk::Trim(WithoutParentheses(t)));
    return std::string(before);
  }
  if (!HasAsciiDigit(t)) return std::nullopt;
  if (gbk::Contains(t, "B.C.") || gbk::Contains(t, "时代")) {
    const std::string v = WithDashBlanks(gbk::Trim(WithoutParentheses(t)));
    if (v.size() < kShortestQualifier) return p;
    AddSubfield('z', v);
    return std::string(before);
  }
  if (gbk::Contains(t, "代目")) {
    AddSubfield('d', "(" + gbk::Trim(WithoutParentheses(t)) + ")");
    return std::string(before);
  }
  if (CutRulerQualifier(t)) return std::string(before);
  static const DigitsAfterDeleting kDate{"ca.", "B.C.", "世紀", "清", "明", "元",
                                         "ー",  ",",    " ",    "-",  ")",  "?"};
  if (!kDate.Holds(t)) {
    resume = close + 1;
    return std::nullopt;
  }
  const std::string v = WithDashBlanks(gbk::Trim(DeleteEach(t, {")"})));
  if (v.size() < kShortestQualifier) return p;
  AddSubfield('z', v);
  return std::string(before).append(p, close + 1);
}

// A ruler's number and title: "(ルイ14世)" gives $d "(ルイ14)" and $z "世". A
// century "世紀" is a date, not a ruler. False when t names no ruler.
bool CSubjectConverter::CutRulerQualifier(std::string_view t) {
  std::string_view ruler;
  if (gbk::Contains(t, "皇帝")) {
    ruler = "皇帝";
  } else if (gbk::Contains(t, "世") && !gbk::Contains(t, "世紀")) {
    ruler = "世";
  } else {
    return false;
  }
  const std::string v = WithDashBlanks(gbk::Trim(WithoutParentheses(t)));
  size_t k = gbk::Find(v, ruler);
  if (k == gbk::npos) k = v.size();
  AddSubfield('d', "(" + v.substr(0, k) + ")");
  AddSubfield('z', TrimLeft(std::string_view(v).substr(k)));
  return true;
}

// A date behind the "," at comma that runs to the end of the piece.
std::optional<std::string> CSubjectConverter::CutDateAfterComma(const std::string& p,
                                                                size_t comma) {
  const std::string_view r = std::string_view(p).substr(comma + 1);
  static const DigitsAfterDeleting kDate{"ca.", "B.C.", "世紀", "世", "ー", ",", " ", "-", ")", "?"};
  if (!HasAsciiDigit(r) || !kDate.Holds(r))
    return std::nullopt;
  const std::string v = WithDashBlanks(gbk::Trim(DeleteEach(r, {")"})));
  if (v.size() < kShortestQualifier) return p;
  AddSubfield('z', v);
  return p.substr(0, comma);
}

// A date from "ca.", "B.C." or a digit at at to the end of the piece.
std::optional<std::string> CSubjectConverter::CutDateAtEnd(const std::string& p, size_t at) {
  if (!StartsAt(p, at, "ca.") && !StartsAt(p, at, "B.C.") && !IsDigit(p[at]))
    return std::nullopt;
  const std::string_view r = std::string_view(p).substr(at);
  static const DigitsAfterDeleting kDate{"ca.", "B.C.", "世紀", "世", "ー", ",",
                                         " ",   "-",    "(",    ")",  "?"};
  if (!HasAsciiDigit(r) || !kDate.Holds(r))
    return std::nullopt;
  const std::string v = WithDashBlanks(gbk::Trim(WithoutParentheses(r)));
  if (v.size() < kShortestQualifier) return p;
  AddSubfield('z', v);
  return p.substr(0, at);
}

std::string CSubjectConverter::ExtractFullerForm(std::string_view text) {
  const std::vector<std::string>& pieces = TrimmedPieces(text);
  std::string result;
  for (size_t n = 0; n < pieces.size(); ++n) {
    if (n > 0) result.append(kSubdivisionMark);
    result.append(GetNameScript(pieces[n]) == 0 ? CutFullerForm(pieces[n]) : pieces[n]);
  }
  return result;
}

// "Smith, J. R. (John Ronald)": the capitals of the parenthesised form equal
// the initials behind the comma, so $g "(Smith, John Ronald)" and the piece
// "Smith, J. R. ".
std::string CSubjectConverter::CutFullerForm(const std::string& p) {
  const size_t r = p.find(')');
  if (r == std::string::npos) return p;
  size_t l = std::string::npos;
  std::string fuller, capitals;
  for (size_t i = 0; i < r;) {
    const size_t len = gbk::CharLen(p, i);
    if (p[i] == '(') {
      if (i > 0) l = i;
    } else if (l != std::string::npos) {
      fuller.append(p, i, len);
      if (len == 1 && IsUpper(p[i])) capitals.push_back(p[i]);
    }
    i += len;
  }
  if (l == std::string::npos) return p;

  size_t k = std::string::npos;
  std::string initials, word, surname;
  bool dot = false;
  for (size_t i = 0; i < l;) {
    const size_t len = gbk::CharLen(p, i);
    const char c = p[i];
    if (c == ',') {
      k = i;
      surname = word;
      initials.clear();
      dot = false;
    } else if (k != std::string::npos) {
      if (len == 1 && IsUpper(c)) initials.push_back(c);
      if (c == '.') dot = true;
    }
    if (c == ' ' || c == ',' || c == '.') {
      word.clear();
    } else {
      word.append(p, i, len);
    }
    i += len;
  }
  if (k == std::string::npos || initials != capitals || !dot) return p;
  AddSubfield('g', "(" + gbk::Trim(surname) + ", " + fuller + ")");
  return p.substr(0, l) + p.substr(r + 1);
}

}  // namespace convert
