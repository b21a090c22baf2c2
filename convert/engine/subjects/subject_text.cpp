#include "convert/engine/subjects/subject_text.h"

#include <cstring>
#include <vector>

#include "common/pieces.h"
#include "convert/engine/gbk_search.h"

namespace convert::subject_text {
namespace {

bool HasNonDigit(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return true;
  }
  return false;
}

constexpr int kReplacedInPlace = 4;

// Replacing the leftmost occurrence again and again, in one pass: the text
// in front of the leftmost occurrence holds none, so the text is read byte
// by byte onto a kept stretch, and when the kept stretch ends with the
// pattern (at a character start) that is the leftmost occurrence of the
// text as it would be then. The pattern is taken off and the replacement is
// read next, as the text goes on with it. The replacement is not longer than
// the pattern, so the kept stretch and the bytes still to read fit in the
// text's own bytes. first is the leftmost occurrence.
void ReplaceLeftmostUntilGone(std::string& text, std::string_view pattern,
                              std::string_view replacement, size_t first) {
  const size_t n = pattern.size();
  // A pattern beginning below 0x40 begins a character wherever it stands;
  // otherwise whether a character begins is kept for each kept byte.
  const bool everywhere = static_cast<unsigned char>(pattern[0]) < 0x40;
  std::vector<bool> begins;
  if (!everywhere) {
    begins.resize(text.size());
    for (size_t i = 0; i < first; i += common::CharLength(text, i)) begins[i] = true;
  }
  std::string next;  // the bytes to read before the rest of the text, the first one last
  size_t kept = first, read = first;
  const char last = pattern.back();
  char* const data = text.data();
  while (true) {
    if (everywhere && next.empty()) {
      // Up to the next byte that can end the pattern, the bytes only move.
      const void* found = std::memchr(data + read, last, text.size() - read);
      const size_t stop =
          found ? static_cast<size_t>(static_cast<const char*>(found) - data) : text.size();
      if (kept != read) std::memmove(data + kept, data + read, stop - read);
      kept += stop - read;
      read = stop;
      if (!found) break;
    }
    char c;
    if (!next.empty()) {
      c = next.back();
      next.pop_back();
    } else if (read < text.size()) {
      c = text[read++];
    } else {
      break;
    }
    if (!everywhere) {
      // text[kept] is a trail byte of the character in front exactly when
      // that one begins at a lead byte and c can be a trail byte.
      begins[kept] = kept == 0 || !begins[kept - 1] ||
                     !common::IsLeadByte(static_cast<unsigned char>(text[kept - 1])) ||
                     !common::IsTrailByte(static_cast<unsigned char>(c));
    }
    text[kept++] = c;
    if (c != last || kept < n) continue;
    const size_t at = kept - n;
    if ((everywhere || begins[at]) && std::string_view(text).substr(at, n) == pattern) {
      kept = at;
      next.append(replacement.rbegin(), replacement.rend());
    }
  }
  text.resize(kept);
}

}  // namespace

std::string ReplaceWhileFound(std::string_view text, std::string_view pattern,
                              std::string_view replacement) {
  std::string out(text);
  ReplaceWhileFoundIn(out, pattern, replacement);
  return out;
}

void ReplaceWhileFoundIn(std::string& text, std::string_view pattern,
                         std::string_view replacement) {
  if (pattern.empty()) return;
  size_t hit = gbk::Find(text, pattern);
  if (hit == gbk::npos) return;
  // A replacement that grows the text or holds the pattern could go on for
  // ever: it is applied once.
  if (replacement.size() > pattern.size() || gbk::Contains(replacement, pattern)) {
    text = gbk::ReplaceAll(text, pattern, replacement);
    return;
  }
  // A few replacements are made in place, each searching from the front
  // again; a text with more is done in one pass.
  for (int made = 0; made < kReplacedInPlace; ++made) {
    text.replace(hit, pattern.size(), replacement);
    if ((hit = gbk::Find(text, pattern)) == gbk::npos) return;
  }
  ReplaceLeftmostUntilGone(text, pattern, replacement, hit);
}

void ReplaceAllIn(std::string& text, std::string_view pattern, std::string_view replacement) {
  if (gbk::Contains(text, pattern)) text = gbk::ReplaceAll(text, pattern, replacement);
}

std::string DeleteEach(std::string_view text, std::initializer_list<std::string_view> patterns) {
  std::string out(text);
  // Order matters, as each pattern sees what the earlier ones left: "世紀" must come before "世", or
  // "紀" would remain.
  for (std::string_view p : patterns) ReplaceAllIn(out, p, "");
  return out;
}

bool OnlyDigitsWithout(std::string_view text, std::initializer_list<std::string_view> patterns) {
  return DigitsAfterDeleting(patterns).Holds(text);
}

// Deleting takes out only bytes of the patterns: a byte that is neither a
// digit nor in any pattern stays, whatever is deleted around it. A pattern
// of one byte below 0x40 takes out every such byte (each is a character of
// its own), whatever was deleted before: a text of digits and such bytes
// alone is digits at the end.
DigitsAfterDeleting::DigitsAfterDeleting(std::initializer_list<std::string_view> patterns)
    : patterns_(patterns) {
  for (std::string_view p : patterns_) {
    for (char c : p) deletable_[static_cast<unsigned char>(c)] = true;
    if (p.size() == 1 && static_cast<unsigned char>(p[0]) < 0x40)
      alone_[static_cast<unsigned char>(p[0])] = true;
  }
}

bool DigitsAfterDeleting::Holds(std::string_view text) const {
  bool onlyAlone = true;
  for (char c : text) {
    if (c >= '0' && c <= '9') continue;
    const auto b = static_cast<unsigned char>(c);
    if (!deletable_[b]) return false;
    onlyAlone = onlyAlone && alone_[b];
  }
  if (onlyAlone) return true;
  std::string rest(text);
  for (std::string_view p : patterns_) ReplaceAllIn(rest, p, "");
  return !HasNonDigit(rest);
}

std::string DeleteDigits(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c < '0' || c > '9') out.push_back(c);
  }
  return out;
}

bool HasAsciiDigit(std::string_view text) {
  for (char c : text) {
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

std::string TrimLeft(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text) { return std::string(TrimmedRightView(text)); }

// "1868-" becomes "1868- ", and a lone "-" gets a blank on both sides.
std::string WithDashBlanks(std::string value) {
  if (!value.empty() && value.front() == '-') value.insert(0, 1, ' ');
  if (!value.empty() && value.back() == '-') value.push_back(' ');
  return value;
}

}  // namespace convert::subject_text
