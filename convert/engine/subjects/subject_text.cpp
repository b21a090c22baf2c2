/*
 * Byte-string helpers for GBK text: replacing, deleting, trimming and testing for digits. Pattern
 * searches go through gbk, while the digit and blank tests look at single bytes, which works
 * because both bytes of a double-byte GBK character are 0x40 or above. The functions keep no
 * state; those ending in "In" change the caller's string, the others leave their input alone.
 */
#include "convert/engine/subjects/subject_text.h"

#include "convert/engine/gbk_search.h"

namespace convert::subject_text {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool HasNonDigit(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return true;
  }
  return false;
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
  // Searching again from the start also finds a match the last replacement made: with two blanks
  // becoming one, four blanks shrink to three, two, one.
  do text.replace(hit, pattern.size(), replacement);
  while ((hit = gbk::Find(text, pattern)) != gbk::npos);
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
  // Deleting takes out only bytes of the patterns: a byte that is neither
  // a digit nor in any pattern stays, whatever is deleted around it.
  bool deletable[256] = {};
  for (std::string_view p : patterns)
    for (char c : p) deletable[static_cast<unsigned char>(c)] = true;
  for (char c : text) {
    if ((c < '0' || c > '9') && !deletable[static_cast<unsigned char>(c)]) return false;
  }
  // The byte test is only a quick refusal: "a1" passes it when "ca." is a pattern, but its "a"
  // survives the deletion.
  std::string rest = DeleteEach(text, patterns);
  // An empty rest counts as digits only, so callers needing a digit also ask HasAsciiDigit.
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

// The result points into text and must not outlive it.
std::string_view TrimmedRightView(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && IsBlank(text[e - 1])) --e;
  return text.substr(0, e);
}

// "1868-" becomes "1868- ", and a lone "-" gets a blank on both sides.
std::string WithDashBlanks(std::string value) {
  if (!value.empty() && value.front() == '-') value.insert(0, 1, ' ');
  if (!value.empty() && value.back() == '-') value.push_back(' ');
  return value;
}

}  // namespace convert::subject_text
