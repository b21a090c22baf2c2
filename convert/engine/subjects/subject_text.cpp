#include "convert/engine/subjects/subject_text.h"

#include "convert/engine/gbk_search.h"

namespace convert::subject_text {

std::string ReplaceWhileFound(std::string_view text, std::string_view pattern,
                              std::string_view replacement) {
  std::string out(text);
  if (pattern.empty()) return out;
  // A replacement that grows the text or holds the pattern could go on for
  // ever: it is applied once.
  if (replacement.size() > pattern.size() || gbk::Contains(replacement, pattern))
    return gbk::ReplaceAll(out, pattern, replacement);
  for (size_t hit; (hit = gbk::Find(out, pattern)) != gbk::npos;)
    out.replace(hit, pattern.size(), replacement);
  return out;
}

std::string DeleteEach(std::string_view text, std::initializer_list<std::string_view> patterns) {
  std::string out(text);
  for (std::string_view p : patterns) out = gbk::ReplaceAll(out, p, "");
  return out;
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

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
}  // namespace

std::string TrimLeft(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(0, e));
}

std::string WithDashBlanks(std::string value) {
  if (!value.empty() && value.front() == '-') value.insert(0, 1, ' ');
  if (!value.empty() && value.back() == '-') value.push_back(' ');
  return value;
}

}  // namespace convert::subject_text
