// ParseTitleStatement: an ISBD title statement and its reading as CNMARC
// title-area subfields. The texts here have no indicators, so subfields go
// in from byte 0.
#include <algorithm>
#include <cstring>

#include "convert/builders/series_converter.h"
#include "convert/builders/statement_pieces.h"
#include "convert/engine/builder_support.h"
#include "convert/engine/record_text.h"

namespace convert {
namespace {

// Whether MoveUppercaseSubfields has anything to move: a reading subfield is
// "@" with a capital letter behind it.
bool HasUppercaseMark(std::string_view text) {
  constexpr uint64_t kCapitals = ((uint64_t{1} << 26) - 1) << ('A' - 0x40);
  return (MarkLetters(text) & kCapitals) != 0;
}

// A piece of a statement under replacements of its marks: a view of the
// piece until a replacement changes it, then the replaced text in one of two
// buffers that the pieces share (a piece is used up before the next is
// made). Its marks are found in one pass, and again only after a change.
class MarkedText {
 public:
  // startOf, when given, are the marks of a text that text starts: its own
  // follow from those without a pass, when a replacement first needs them.
  MarkedText(const CRecordText& rt, std::string_view text, std::string (&buffers)[2],
             const PunctuationMarks* startOf)
      : rt_(rt), text_(text), buffers_(buffers), startOf_(startOf) {}
  MarkedText(const MarkedText&) = delete;
  MarkedText& operator=(const MarkedText&) = delete;

  // ReplacePunctuation(text, key, replacement).
  void Replace(std::string_view key, std::string_view replacement) {
    if (marksStale_) {
      marks_ = startOf_ ? rt_.MarksOfStart(*startOf_, text_.size())
                        : rt_.FindPunctuationMarks(text_);
      startOf_ = nullptr;
      marksStale_ = false;
    }
    std::string& out = buffers_[owned_ == 0 ? 1 : 0];
    out.clear();
    if (!rt_.AppendReplacedPunctuation(out, text_, marks_, key, replacement)) return;
    owned_ = owned_ == 0 ? 1 : 0;
    text_ = out;
    marksStale_ = true;
  }
  std::string_view View() const { return text_; }
  // Whether a replacement changed the text.
  bool Replaced() const { return owned_ != -1; }

 private:
  const CRecordText& rt_;
  std::string_view text_;
  std::string (&buffers_)[2];
  const PunctuationMarks* startOf_ = nullptr;
  int owned_ = -1;  // the buffer text_ views, -1 for none
  bool marksStale_ = true;
  PunctuationMarks marks_;
};

// The longest reading moved through a copy on the stack.
constexpr size_t kReadingRoom = 256;

// MoveUppercaseSubfields(parse) in place, for a parse whose one reading
// subfield "@A" (at readingAt) is its last and its only upper-case mark, and
// whose "@" bytes are all marks that the parse put in (the caller knows),
// the first of them "@a". The reading then moves right behind that first
// subfield, as MoveUppercaseSubfields moves it when the walk over the
// subfield's characters ends at the next mark and a search for "@A" from
// there finds the reading's; no later subfield finds a reading of its own.
// False, with the parse as it was, for any other parse.
bool MoveSingleReading(std::string& parse, size_t readingAt) {
  if (readingAt == std::string::npos || readingAt <= 2 || parse.compare(0, 2, "@a") != 0)
    return false;
  if (readingAt + 2 >= parse.size()) return false;  // an empty reading
  const size_t firstEnd = parse.find('@', 2);  // at most readingAt
  // The walk over the subfield's characters from byte 2 ends at the "@"
  // exactly when a character begins there.
  if (!gbk::StartsCharacter(parse, 2, firstEnd)) return false;
  // Right behind the first subfield already.
  if (firstEnd == readingAt) return true;
  if (gbk::Find(parse, "@A", firstEnd) != readingAt) return false;
  // std::rotate swaps byte by byte: a reading of a usual length is copied
  // out once and the bytes in between moved behind it by one move.
  char* const bytes = parse.data();
  const size_t length = parse.size() - readingAt;
  char moved[kReadingRoom];
  if (length > sizeof moved) {
    std::rotate(bytes + firstEnd, bytes + readingAt, bytes + parse.size());
    return true;
  }
  std::memcpy(moved, bytes + readingAt, length);
  std::memmove(bytes + firstEnd + length, bytes + firstEnd, readingAt - firstEnd);
  std::memcpy(bytes + firstEnd, moved, length);
  return true;
}

}  // namespace

std::string CSeriesConverter::ParseTitleStatement(std::string_view statement,
                                                  std::string_view reading) const {
  CRecordText rt(state_);
  std::string result;
  result.reserve(statement.size() + reading.size() + 16);
  // A mark that the whole statement cannot hold stands in none of its pieces
  // (the replacements write none of the other groups' marks): asked once.
  const PunctuationMarks statementMarks = rt.FindPunctuationMarks(statement);
  const bool equals = rt.MayHoldPunctuation(statementMarks, statement, "=");
  const bool semicolons = rt.MayHoldPunctuation(statementMarks, statement, ";");
  const bool colons = rt.MayHoldPunctuation(statementMarks, statement, ":");
  // Each " . " piece of the statement is one work: its title part before the
  // first "/", its statement of responsibility between the first and second.
  // "/" is below every trail byte, so a plain search finds it.
  // How many readings there are, where the last one's "@A" was appended and
  // whether a reading's marks were replaced, for MoveSingleReading.
  size_t readings = 0, readingAt = std::string::npos;
  bool readingReplaced = false;
  const bool statementHoldsAt = statement.find('@') != std::string_view::npos;
  ForEachStatementPiece(statement, [&](std::string_view piece, size_t r) {
    const size_t slash = piece.find('/');
    const std::string_view titlePart = piece.substr(0, slash);
    // The first piece's title part starts the statement.
    MarkedText title(rt, titlePart, scratch_, r == 0 ? &statementMarks : nullptr);
    if (equals) title.Replace("=", "@d= ");
    if (semicolons) title.Replace(";", "@a");
    if (colons) title.Replace(":", "@e");
    // The whole title is one subfield of the work's part.
    const std::string_view whole = gbk::TrimmedView(title.View());
    if (slash == std::string_view::npos) {
      // A work without a statement of responsibility is its title alone.
      if (!whole.empty()) result.append(r == 0 ? "@a" : "@c").append(whole);
      return;
    }
    // The work's part is made at the end of result.
    const size_t partBegin = result.size();
    if (!whole.empty()) result.append(r == 0 ? "@a" : "@c").append(whole);
    const size_t end = piece.find('/', slash + 1);
    const size_t length = end == std::string_view::npos ? end : end - slash - 1;
    MarkedText responsibility(rt, piece.substr(slash + 1, length), scratch_, nullptr);
    if (semicolons) responsibility.Replace(";", "@g");
    // "f" sorts behind every code the title part makes; the part opens
    // with its own subfield, so looking behind byte 2 finds the same place.
    const std::string_view named = gbk::TrimmedView(responsibility.View());
    if (named.empty()) return;
    // A title part that is the statement's own bytes, none of them "@",
    // holds no mark behind its opening one.
    if ((!title.Replaced() && !statementHoldsAt) ||
        SubfieldGoesLast(std::string_view(result).substr(partBegin), "@f")) {
      result.append("@f").append(named);
      return;
    }
    std::string part = result.substr(partBegin);
    InsertSubfieldIn(part, "@f", named, 2);
    result.replace(partBegin, std::string::npos, part);
  });
  // The reading: not cut at "/", no "=" treatment.
  const PunctuationMarks readingMarks = rt.FindPunctuationMarks(reading);
  const bool readingSemicolons = rt.MayHoldPunctuation(readingMarks, reading, ";");
  const bool readingColons = rt.MayHoldPunctuation(readingMarks, reading, ":");
  ForEachStatementPiece(reading, [&](std::string_view readingPiece, size_t p) {
    MarkedText piece(rt, readingPiece, scratch_, p == 0 ? &readingMarks : nullptr);
    if (readingSemicolons) piece.Replace(";", "@A");
    if (readingColons) piece.Replace(":", "@E");
    readingReplaced = readingReplaced || piece.Replaced();
    ++readings;
    readingAt = result.size();
    result.append(p == 0 ? "@A" : "@C").append(gbk::TrimmedView(piece.View()));
  });
  // Each reading moves right behind the subfield it reads. A reading put in
  // is an upper-case mark; without one, only an "@" of the statement's own
  // can make one (the statement's replacements put in lower-case marks).
  if (readings == 0 && (!statementHoldsAt || !HasUppercaseMark(result))) return result;
  // Without "@" in the texts and without a replaced mark in the reading, the
  // "@" bytes of the parse are the marks put in, its one upper-case mark the
  // reading's.
  if (readings == 1 && !readingReplaced && !statementHoldsAt &&
      reading.find('@') == std::string_view::npos && MoveSingleReading(result, readingAt))
    return result;
  return rt.MoveUppercaseSubfields(result);
}

}  // namespace convert
