// The first half of the heading conversion: the steps that bring a heading
// into its normal form (width, site replacements, subdivision marks, spacing,
// dates before Christ) and the script of its entry element.
#include <algorithm>
#include <utility>

#include "convert/engine/gbk_search.h"
#include "convert/engine/subjects/subject_converter.h"
#include "convert/engine/subjects/subject_text.h"
#include "convert/engine/subjects/width_folding.h"

namespace convert {
namespace {

using subject_text::ReplaceWhileFound;
using subject_text::ReplaceWhileFoundIn;


bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }

constexpr std::string_view kLongVowel = "ー";  // GBK A960
// ToHalfWidth notes the long-vowel marks where it looks at foldable lead bytes.
static_assert(MayFold(kLongVowel[0]));

// Each "---" replaced by the mark from the left as long as one occurs, then
// each "--": a run of n dashes becomes n / 3 marks and then a mark for two
// dashes left or a dash for one (the marks hold no dash, so runs never
// join). "-" is below 0x40, a character wherever it stands. The text only
// shrinks: it is written over from the front.
// Answers the most marks one run became: 0 when no run is longer than one
// dash (the text stays as it was).
size_t MarkDashRuns(std::string& t) {
  char* const d = t.data();
  const size_t n = t.size();
  size_t most = 0;
  size_t w = 0;
  while (w < n && d[w] != '-') ++w;  // nothing moves in front of the first dash
  for (size_t i = w; i < n;) {
    if (d[i] != '-') {
      d[w++] = d[i++];
      continue;
    }
    size_t run = 0;
    while (i < n && d[i] == '-') ++i, ++run;
    const size_t marks = run / 3 + (run % 3 == 2 ? 1 : 0);
    most = std::max(most, marks);
    for (size_t k = 0; k < marks; ++k) {
      d[w++] = '_';
      d[w++] = '_';
    }
    if (run % 3 == 1) d[w++] = '-';
  }
  t.resize(w);
  return most;
}

// Pass 1: no blank right before or after a "-" or "/" outside parentheses
// (one blank each side; not behind a mark that begins the text). Every byte
// looked at here is below 0x40, so it is a whole character. The passes that
// only drop bytes write the kept ones to the front of the text in one pass:
// d[0, w) is the text as changed in front of the byte read. The passes read
// the text through a pointer and its length once (a byte written through
// the string could be its length for all the compiler knows).
// Answers whether a "-" or "/" outside parentheses is now followed by a
// byte of 0x80 or more, as pass 2 needs (it finds the parentheses as this
// pass does): the byte behind one is the one behind its dropped blank, or
// a blank or dash.
bool TightenDashes(std::string& t) {
  char* const d = t.data();
  const size_t n = t.size();
  bool inside = false, highBehind = false;
  size_t w = 0;
  for (size_t i = 0; i < n; ++i) {
    const char c = d[i];
    if (c == '(') inside = true;
    if (c == ')') inside = false;
    const bool dash = !inside && (c == '-' || c == '/');
    if (w == 0 || !dash) {
      if (dash) highBehind |= i + 1 < n && IsHigh(d[i + 1]);
      d[w++] = c;
      continue;
    }
    if (d[w - 1] == ' ') --w;
    d[w++] = c;
    if (i + 1 < n && d[i + 1] == ' ') ++i;
    highBehind |= i + 1 < n && IsHigh(d[i + 1]);
  }
  t.resize(w);
  return highBehind;
}

// Pass 2: a "-" or "/" between two double-byte characters joins surname and
// forename (kind "A") or separates a subdivision.
// The text is written anew from the first replacement on; out is the text
// as changed in front of the byte read.
void DashesBetweenCharacters(std::string& t, std::string_view kind) {
  const std::string_view replacement = kind == "A" ? std::string_view(", ") : kSubdivisionMark;
  const char* const d = t.data();
  const size_t n = t.size();
  std::string out;
  bool changed = false;
  bool inside = false;
  for (size_t i = 0; i < n; ++i) {
    const char c = d[i];
    if (c == '(') inside = true;
    if (c == ')') inside = false;
    const char* const front = changed ? out.data() : d;
    const size_t at = changed ? out.size() : i;  // where c stands in the changed text
    const bool replaced = at >= 2 && !inside && (c == '-' || c == '/') &&
                          IsHigh(front[at - 2]) && i + 1 < n && IsHigh(d[i + 1]);
    if (replaced && !changed) {
      out.reserve(n + n / 4);
      out.assign(d, i);
      changed = true;
    }
    if (replaced) {
      out.append(replacement);
    } else if (changed) {
      out.push_back(c);
    }
  }
  if (changed) t = std::move(out);
}

// Passes 3 and 4: "A , B" and "A,B" both become "A, B" (one blank in front
// of a comma goes).
void SpaceCommas(std::string& t) {
  char* const d = t.data();
  size_t w = 0;
  for (size_t i = 0, n = t.size(); i < n; ++i) {
    const char c = d[i];
    if (c == ',' && w > 0 && d[w - 1] == ' ') --w;
    d[w++] = c;
  }
  t.resize(w);
  size_t missing = 0;
  for (size_t i = 0; i + 1 < w; ++i) missing += d[i] == ',' && d[i + 1] != ' ';
  if (missing == 0) return;
  std::string out;
  out.reserve(w + missing);
  for (size_t i = 0; i < w; ++i) {
    out.push_back(d[i]);
    if (d[i] == ',' && i + 1 < w && d[i + 1] != ' ') out.push_back(' ');
  }
  t = std::move(out);
}

// Pass 5: no blank between double-byte characters (also the blank of a ", "
// behind one when another follows). The byte behind a dropped blank is a
// high one, which no step looks at, so only blanks are asked about.
void JoinDoubleByte(std::string& t) {
  char* const d = t.data();
  const size_t n = t.size();
  size_t w = 0;
  for (size_t i = 0; i < n; ++i) {
    if (d[i] == ' ' && w >= 2 && i + 1 < n && IsHigh(d[w - 2]) && IsHigh(d[i + 1])) continue;
    d[w++] = d[i];
  }
  t.resize(w);
}

// Whether a pair of c stands anywhere with a blank in front or behind it, or
// (with sameBehind) a third c behind it. The spacing replacements' patterns each hold the pair so,
// and a text without one is searched no further. Looked at as bytes (where
// the GBK search finds a pattern, the bytes hold it too), in a plain loop:
// the texts are a few dozen bytes.
bool PairWithNeighbour(std::string_view t, char c, bool sameBehind) {
  for (size_t i = 1; i < t.size(); ++i) {
    if (t[i] != c || t[i - 1] != c) continue;
    if (i >= 2 && t[i - 2] == ' ') return true;
    if (i + 1 < t.size() && (t[i + 1] == ' ' || (sameBehind && t[i + 1] == c))) return true;
  }
  return false;
}

bool InDateRun(std::string_view t, size_t i) {
  const char c = t[i];
  if (IsDigit(c) || c == ' ' || c == '.' || c == 'C') return true;
  return c == 'B' && i + 1 < t.size() && t[i + 1] == '.';
}

// NormalizeBcDates for a text without a "B": no run holds "B.C", so each
// run only loses its blanks (those at its end stay when more text follows)
// and the text only shrinks: it is written over from the front, d[0, w)
// being the text as changed in front of the byte read.
void DropDateRunBlanks(std::string& text) {
  char* const d = text.data();
  const size_t n = text.size();
  const std::string_view t(d, n);  // read only at and behind the byte read
  size_t w = 0;
  for (size_t i = 0; i < n;) {
    if (!IsDigit(d[i])) {
      for (size_t len = gbk::CharLen(t, i); len > 0; --len) d[w++] = d[i++];
      continue;
    }
    size_t end = i;
    while (end < n && InDateRun(t, end)) ++end;
    size_t keep = end;
    if (end < n) {
      while (keep > i && d[keep - 1] == ' ') --keep;
    }
    for (size_t k = i; k < keep; ++k)
      if (d[k] != ' ') d[w++] = d[k];
    for (size_t k = keep; k < end; ++k) d[w++] = d[k];
    i = end;
  }
  text.resize(w);
}

}  // namespace

std::string CSubjectConverter::ConvertSubjectHeading(std::string_view kind,
                                                     std::string_view heading,
                                                     std::string_view reading,
                                                     std::string_view system) {
  // Every heading starts afresh; only the lists carry over.
  fieldText_.clear();
  subfields_.clear();
  nameScript_ = 0;
  datesFlag_ = false;
  parenthesisFlag_ = false;
  if (!heading.empty() && heading.front() == ':') heading.remove_prefix(1);
  std::string text = ToHalfWidth(heading);
  text = ApplyReplacements(std::move(text));
  text = MarkSubdivisions(std::move(text));
  text = NormalizeSpacing(std::move(text), kind);
  text = NormalizeBcDates(std::move(text));
  ClassifyEntryElement(text);
  text = ExtractQualifiers(text);
  text = ExtractFullerForm(text);
  ChooseSubjectField(text, kind);
  CodeSubdivisions(text);
  AssembleSubjectField(reading, system);
  return std::move(fieldText_);  // handed over: the next heading starts afresh
}

std::string CSubjectConverter::ToHalfWidth(std::string_view text) const {
  const std::string_view trimmed = gbk::TrimmedView(text);
  // Room past the short-string buffer even for a short heading: the steps
  // hand the text on by moving it, which copies the bytes of a short string
  // at each step but only takes over the buffer of a longer one.
  std::string t;
  t.reserve(std::max<size_t>(trimmed.size(), 32));
  // The stretches between folded characters are copied whole; a byte below
  // 0x81 is a character of its own and never folds. The walk meets every
  // character, so it also notes the ones the passes behind it act on: a
  // text without them is not searched again. Folding and those passes
  // change only single bytes, so every other character keeps its place.
  // "-" and blank are below 0x40, never part of a double-byte character:
  // the two characters last written tell whether the text will hold a "--"
  // with a blank in front or behind, as "-- " and " --" need.
  bool dashesByBlank = false, tilde = false, longVowel = false;
  char last = 0, beforeLast = 0;  // 0 for a double-byte character
  auto wrote = [&](char c) {
    dashesByBlank |= last == '-' && ((c == '-' && beforeLast == ' ') ||
                                     (c == ' ' && beforeLast == '-'));
    beforeLast = last;
    last = c;
  };
  size_t copied = 0;
  for (size_t i = 0; i < trimmed.size();) {
    const char c = trimmed[i];
    if (static_cast<unsigned char>(c) < 0x81) {
      wrote(c);
      tilde |= c == '~';
      ++i;
      continue;
    }
    const size_t len = gbk::CharLen(trimmed, i);
    char folded = 0;
    if (len == 2 && MayFold(c)) {
      if ((folded = HalfWidthOf(c, trimmed[i + 1]))) {
        t.append(trimmed.substr(copied, i - copied));
        t.push_back(folded);
        copied = i + 2;
      } else {
        longVowel |= trimmed.compare(i, 2, kLongVowel) == 0;
      }
    }
    wrote(folded);
    i += len;
  }
  t.append(trimmed.substr(copied));
  if (dashesByBlank) {
    ReplaceWhileFoundIn(t, "-- ", "--");
    ReplaceWhileFoundIn(t, " --", "--");
  }
  if (tilde) subject_text::ReplaceAllIn(t, "~", "-");
  // A long-vowel mark between two ASCII digits is a range dash (1990ー2000).
  if (!longVowel) return t;
  // Written anew in one pass: the digit in front is the one written last.
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    const size_t len = gbk::CharLen(t, i);
    if (!out.empty() && t.compare(i, kLongVowel.size(), kLongVowel) == 0 &&
        IsDigit(out.back()) && i + 2 < t.size() && IsDigit(t[i + 2])) {
      out.push_back('-');
    } else {
      out.append(t, i, len);
    }
    i += len;
  }
  return out;
}

std::string CSubjectConverter::ApplyReplacements(std::string t) const {
  if (!replacements_) return t;
  const ReplacementPairs& pairs = *replacements_;
  for (size_t k = 0; k < pairs.sources.size(); ++k) {
    if (!pairs.sources[k].empty()) subject_text::ReplaceAllIn(t, pairs.sources[k], pairs.targets[k]);
  }
  return t;
}

std::string CSubjectConverter::MarkSubdivisions(std::string t) const {
  // A pattern is looked for only where its bytes occur: one walk tells
  // which occur. The replacements write nothing but "_" and take out no
  // "(", and the parentheses matter only around a "__".
  using namespace subject_text;
  const uint32_t kinds = ByteKinds(t);
  bool underscore = kinds & kUnderscoreByte;
  // Whether a "__" may have a blank or a third "_" next to it, as the three
  // mark patterns need: not when the text holds no blank and no "_" of its
  // own and each run of dashes became one mark at most (a mark then stands
  // between bytes that are neither).
  bool crowded = kinds & (kUnderscoreByte | kBlankByte);
  if ((kinds & kLongVowelLead) && t.find("ーー") != std::string::npos) {
    ReplaceWhileFoundIn(t, "ーー", kSubdivisionMark);
    underscore = crowded = true;
  }
  if (kinds & kDashByte) {
    const size_t most = MarkDashRuns(t);
    underscore |= most > 0;
    crowded |= most > 1;
  }
  if (!underscore) return t;
  if (crowded && PairWithNeighbour(t, '_', true)) {
    ReplaceWhileFoundIn(t, "____", kSubdivisionMark);
    ReplaceWhileFoundIn(t, " __", kSubdivisionMark);
    ReplaceWhileFoundIn(t, "__ ", kSubdivisionMark);
  }
  // Inside parentheses "__" is a range dash, not a subdivision: (1868__1912).
  // Parentheses are below 0x40, so the byte walk sees only whole characters.
  // Written anew in one pass: the inner text is the end of out.
  if (!(kinds & subject_text::kOpenByte)) return t;
  std::string out;
  out.reserve(t.size());
  size_t open = std::string::npos;
  for (const char c : t) {
    if (c == ')' && open != std::string::npos) {
      const std::string_view inner = std::string_view(out).substr(open);
      if (gbk::Contains(inner, kSubdivisionMark)) {
        const std::string dashed = gbk::ReplaceAll(inner, kSubdivisionMark, "-");
        out.resize(open);
        out.append(dashed);
      }
      open = std::string::npos;  // a ")" closes its "(" once
    }
    out.push_back(c);
    if (c == '(') open = out.size();
  }
  return out;
}

std::string CSubjectConverter::NormalizeSpacing(std::string text, std::string_view kind) const {
  // Every pass acts only at a "-", "/", "," or blank (all below 0x40, so
  // never a trail byte): a pass is made only when the text holds its bytes.
  // Passes 1 and 2 take out no "-" or "/", pass 2 writes ", " for the kind
  // "A", pass 4 writes blanks.
  using namespace subject_text;
  const uint32_t kinds = ByteKinds(text);
  const bool dashes = kinds & (kDashByte | kSlashByte);
  const bool commas = (kinds & kCommaByte) || (dashes && kind == "A");
  if (dashes && TightenDashes(text)) DashesBetweenCharacters(text, kind);
  if (commas) SpaceCommas(text);
  if (commas || (kinds & kBlankByte)) JoinDoubleByte(text);
  return text;
}

// A run of date characters (digits, "B.", blanks, ".", "C") loses its blanks
// and has "B.C." moved to its front: "300 B.C." -> "B.C.300.". Blanks at the
// end of a run that more text follows are the blank between two words and
// stay ("Apollo 11 (Spacecraft)"). Runs begin only where a character begins.
std::string CSubjectConverter::NormalizeBcDates(std::string text) const {
  // A run begins only at a digit or a "B": without either byte there is none.
  const uint32_t kinds = subject_text::ByteKinds(text);
  if (!(kinds & (subject_text::kDigitByte | subject_text::kUpperBByte))) return text;
  if (!(kinds & subject_text::kUpperBByte)) {
    DropDateRunBlanks(text);
    return text;
  }
  const std::string_view t = text;
  // Written anew in one pass: the text up to copied is in out, each run
  // changed.
  std::string out;
  out.reserve(t.size() + 8);
  size_t copied = 0;
  for (size_t i = 0; i < t.size();) {
    const bool starts = IsDigit(t[i]) || (t[i] == 'B' && i + 1 < t.size() && t[i + 1] == '.');
    if (!starts) {
      i += gbk::CharLen(t, i);
      continue;
    }
    size_t end = i;
    while (end < t.size() && InDateRun(t, end)) ++end;
    size_t keep = end;
    if (end < t.size()) {
      while (keep > i && t[keep - 1] == ' ') --keep;
    }
    // The run, without its blanks, is written straight into out. Its bytes
    // are all ASCII, so each is a character and a plain search is exact.
    out.append(t.substr(copied, i - copied));
    const size_t run = out.size();
    for (size_t k = i; k < keep; ++k)
      if (t[k] != ' ') out.push_back(t[k]);
    if (std::string_view(out).substr(run).find("B.C") != std::string_view::npos) {
      const std::string dated = gbk::ReplaceAll(std::string_view(out).substr(run), "B.C", "");
      out.resize(run);
      out.append("B.C.").append(dated);
    }
    copied = keep;
    i = end;
  }
  out.append(t.substr(copied));
  return out;
}

void CSubjectConverter::ClassifyEntryElement(std::string_view text) {
  const size_t mark = gbk::Find(text, kSubdivisionMark);
  nameScript_ = GetNameScript(mark == gbk::npos ? text : text.substr(0, mark));
}

// The walk stops at the first "(" (below 0x40, never a trail byte of the
// letters counted). A lead byte right in front of it pairs with no letter's
// trail byte: 2, as for a lead byte cut off at the end.
int CSubjectConverter::GetNameScript(std::string_view text) const {
  bool doubleByte = false;
  for (size_t i = 0; i < text.size() && text[i] != '('; ++i) {
    if (!IsHigh(text[i])) continue;
    doubleByte = true;
    if (i + 1 >= text.size()) return 2;  // a lead byte cut off at the end
    const unsigned code = static_cast<unsigned char>(text[i]) << 8 |
                          static_cast<unsigned char>(text[i + 1]);
    const bool cyrillic = (code >= 0xA7A1 && code <= 0xA7C1) || (code >= 0xA7D1 && code <= 0xA7F1);
    const bool pinyin = code >= 0xA8A1 && code <= 0xA8C0;
    if (!cyrillic && !pinyin) return 2;
    ++i;
  }
  return doubleByte ? 1 : 0;
}

std::string CSubjectConverter::GetTerminatedField(std::string_view text,
                                                  std::string_view separator, int n) const {
  size_t start = 0;
  for (int k = 0; k < n; ++k) {
    const size_t hit = gbk::Find(text, separator, start);
    if (hit == gbk::npos) return {};
    start = hit + separator.size();
  }
  const size_t end = gbk::Find(text, separator, start);
  if (end == gbk::npos) return {};
  return std::string(text.substr(start, end - start));
}

}  // namespace convert
