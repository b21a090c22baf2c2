/*
 * Splits, joins and compares texts that may hold two-byte characters. SplitPieces, SplitArgument
 * and ReplaceAllAtBoundary search through FindAtBoundary, so a separator is not matched in the
 * middle of a character; GetPiece and PieceOr build on SplitPieces. GetCharField does its own walk
 * for a one-byte separator. Results are copies, so they outlive the views passed in.
 */
#include "common/pieces.h"

#include <cctype>

namespace common {

size_t FindAtBoundary(std::string_view text, std::string_view separator, size_t from) {
  // An empty separator would match everywhere and keep callers that loop over hits from ending.
  if (separator.empty() || from > text.size()) return std::string_view::npos;
  // A byte below 0x40 always begins a character, so a plain byte search
  // finds such a separator only where a character begins.
  if (static_cast<unsigned char>(separator[0]) < 0x40) return text.find(separator, from);
  // Steps by whole characters, so from must itself lie where a character begins.
  for (size_t i = from; i < text.size(); i += CharLength(text, i))
    if (text[i] == separator[0] && text.compare(i, separator.size(), separator) == 0) return i;
  return std::string_view::npos;
}

// With "," as separator, "a,b" and "a,b," both give a and b, "a,," gives a and an empty piece, and
// an empty text gives one empty piece.
std::vector<std::string> SplitPieces(std::string_view text, std::string_view separator) {
  std::vector<std::string> out;
  if (separator.empty()) return out;
  size_t start = 0;
  bool endsWithSeparator = false;
  for (;;) {
    size_t hit = FindAtBoundary(text, separator, start);
    if (hit == std::string_view::npos) break;
    out.emplace_back(text.substr(start, hit - start));
    start = hit + separator.size();
    endsWithSeparator = start == text.size();
  }
  // A text that does not end with the separator gets one supplied, so its
  // tail is a piece; one that does end with it has no piece after it.
  if (!endsWithSeparator) out.emplace_back(text.substr(start));
  return out;
}

std::optional<std::string> GetPiece(std::string_view text, std::string_view separator, int n) {
  if (n < 0) return std::nullopt;
  auto pieces = SplitPieces(text, separator);
  if (n >= static_cast<int>(pieces.size())) return std::nullopt;
  return std::move(pieces[n]);
}

// Leaves target untouched when the piece is missing, so a caller can put a default there
// beforehand.
int GetPiece(std::string_view text, std::string_view separator, int n, std::string& target) {
  auto piece = GetPiece(text, separator, n);
  if (!piece) return 0;
  target = std::move(*piece);
  return 1;
}

std::string PieceOr(std::string_view text, std::string_view separator, int n) {
  auto piece = GetPiece(text, separator, n);
  return piece ? *piece : std::string();
}

// Answers exactly count pieces, unlike SplitPieces. With count 3, "a◎b" gives a, b and an empty
// piece; "a◎b◎c◎d" ends in "c◎d" with TakesRest, and otherwise in c with d dropped.
std::vector<std::string> SplitArgument(std::string_view argument, int count, LastPiece last) {
  std::vector<std::string> pieces(count > 0 ? count : 0);
  size_t start = 0;
  for (int n = 0; n < count; ++n) {
    size_t hit = n + 1 == count && last == LastPiece::TakesRest ? std::string_view::npos
                                                                 : FindAtBoundary(argument, kPieceSep, start);
    if (hit == std::string_view::npos) {
      pieces[n].assign(argument.substr(start));
      break;
    }
    pieces[n].assign(argument.substr(start, hit - start));
    start = hit + kPieceSep.size();
  }
  return pieces;
}

std::string GetCharField(std::string_view text, char separator, int n) {
  if (n < 0) return {};
  // Walks characters: '_' (0x5F) is also a GBK trail byte.
  int count = 0;
  std::string field;
  for (size_t i = 0; i < text.size();) {
    size_t len = CharLength(text, i);
    // The length test keeps a trail byte equal to the separator from counting as one.
    if (len == 1 && text[i] == separator) {
      if (count == n) return field;
      ++count;
    } else if (count == n) {
      field.append(text.substr(i, len));
    }
    i += len;
  }
  // Reached at the end of the text, which closes the last field: for "a_b" field 1 is b, while
  // field 2 does not exist and looks the same as an empty one.
  return count == n ? field : std::string();
}

// Separators inside fields are not escaped, and an empty last field leaves a trailing separator:
// {"a", ""} joined with "," is "a,", which SplitPieces reads back as a alone.
std::string JoinPieces(const std::vector<std::string>& fields, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out.append(separator);
    out.append(fields[i]);
  }
  return out;
}

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0) {
    char c = text[end - 1];
    // Going backwards by bytes cannot cut a character, as these four are below 0x40 and so are not
    // trail bytes.
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
    --end;
  }
  return std::string(text.substr(0, end));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// True for an empty text, so callers that need content must test for it themselves.
bool AllLettersOrDigits(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

std::string ReplaceAllAtBoundary(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" by "aa" ends instead of finding
  // its own output again.
  for (size_t at = FindAtBoundary(text, from); at != std::string::npos; at = FindAtBoundary(text, from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace common
