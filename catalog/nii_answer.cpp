#include "catalog/nii_answer.h"

#include "common/pieces.h"

namespace catalog {

namespace {

std::vector<std::string_view> Lines(std::string_view answer) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // An LF at the very end adds no further line, but a blank line between others is kept as an
  // empty one.
  while (start < answer.size()) {
    size_t end = answer.find('\n', start);
    if (end == std::string_view::npos) end = answer.size();
    std::string_view line = answer.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    start = end + 1;
  }
  return out;
}

// The values of every line with label, in order. A label is 8 bytes; any
// other matches no line.
std::vector<std::string_view> Labelled(const std::vector<std::string_view>& lines, std::string_view label) {
  std::vector<std::string_view> out;
  if (label.size() != contracts::kAnswerLabelLength) return out;
  for (std::string_view line : lines)
    if (line.substr(0, contracts::kAnswerLabelLength) == label) out.push_back(line.substr(contracts::kAnswerLabelLength));
  return out;
}

AnswerCount ReadCount(const std::vector<std::string_view>& lines, std::string_view label) {
  AnswerCount c;
  std::vector<std::string_view> values = Labelled(lines, label);
  if (values.empty()) return c;
  c.present = true;
  c.text = std::string(values[0]);
  // Ten digits are enough for any 32-bit number and keep n far from overflowing 64 bits.
  // 4294967295 gives a value; 4294967296 does not, nor does a number padded with zeros to eleven
  // digits.
  if (c.text.empty() || c.text.size() > 10) return c;
  uint64_t n = 0;
  for (char ch : c.text) {
    if (ch < '0' || ch > '9') return c;
    n = n * 10 + static_cast<uint64_t>(ch - '0');
  }
  if (n <= UINT32_MAX) c.value = static_cast<uint32_t>(n);
  return c;
}

// The values up to the first empty one.
std::vector<std::string> UntilEmpty(const std::vector<std::string_view>& values) {
  std::vector<std::string> out;
  for (std::string_view v : values) {
    if (v.empty()) break;
    out.emplace_back(v);
  }
  return out;
}

}  // namespace

std::optional<std::string> FindResponseLine(std::string_view answer, std::string_view label, int n) {
  std::vector<std::string_view> values = Labelled(Lines(answer), label);
  if (n < 0 || static_cast<size_t>(n) >= values.size()) return std::nullopt;
  return std::string(values[n]);
}

NiiAnswer ReadNiiAnswer(std::string_view answer) {
  const std::vector<std::string_view> lines = Lines(answer);
  NiiAnswer a;
  a.hits = ReadCount(lines, contracts::kHitsLabel);
  a.returned = ReadCount(lines, contracts::kReturnedLabel);
  for (const std::string& brief : UntilEmpty(Labelled(lines, contracts::kBriefLabel))) {
    BriefRecord b;
    b.database = common::GetCharField(brief, common::kRS, 0);
    b.id = common::GetCharField(brief, common::kRS, 1);
    b.titleAndResponsibility = common::GetCharField(brief, common::kRS, 2);
    b.publication = common::GetCharField(brief, common::kRS, 3);
    a.briefs.push_back(std::move(b));
  }
  std::vector<std::string_view> books = Labelled(lines, contracts::kBookLabel);
  std::vector<std::string_view> serials = Labelled(lines, contracts::kSerialLabel);
  // Just the first line of each kind counts. An empty first monograph line lets the serial line
  // through, and a serial line sets the kind even when its record is empty.
  if (!books.empty() && !books[0].empty()) {
    a.detailKind = DetailKind::Book;
    a.detailRecord = std::string(books[0]);
  } else if (!serials.empty()) {
    a.detailKind = DetailKind::Serial;
    a.detailRecord = std::string(serials[0]);
  }
  a.authorRecords = UntilEmpty(Labelled(lines, contracts::kAuthorLabel));
  return a;
}

}  // namespace catalog
