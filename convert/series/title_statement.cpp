// ParseTitleStatement: an ISBD title statement and its reading as CNMARC
// title-area subfields. The texts here have no indicators, so subfields go
// in from byte 0.
#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"
#include "convert/series/builder_support.h"
#include "convert/series/series_converter.h"

namespace convert {
namespace {

// ReplacePunctuation, skipped for an empty text (which it leaves empty).
std::string Replaced(const CRecordText& rt, std::string_view text, std::string_view key,
                     std::string_view replacement) {
  return text.empty() ? std::string() : rt.ReplacePunctuation(text, key, replacement);
}

}  // namespace

std::string CSeriesConverter::ParseTitleStatement(std::string_view statement,
                                                  std::string_view reading) const {
  CRecordText rt(state_);
  std::string result;
  // Each " . " piece of the statement is one work: its title part before the
  // first "/", its statement of responsibility between the first and second.
  // "/" is below every trail byte, so a plain search finds it.
  ForEachStatementPiece(statement, [&](std::string_view piece, size_t r) {
    const size_t slash = piece.find('/');
    std::string title = Replaced(rt, piece.substr(0, slash), "=", "@d= ");
    title = Replaced(rt, title, ";", "@a");
    title = Replaced(rt, title, ":", "@e");
    // The whole title is one subfield of the work's part.
    std::string part = gbk::Trim(title);
    if (!part.empty()) part.insert(0, r == 0 ? "@a" : "@c");
    if (slash != std::string_view::npos) {
      const size_t end = piece.find('/', slash + 1);
      const std::string_view responsibility =
          piece.substr(slash + 1, end == std::string_view::npos ? end : end - slash - 1);
      const std::string statementOf = gbk::Trim(Replaced(rt, responsibility, ";", "@g"));
      // "f" sorts behind every code of the title part.
      if (!statementOf.empty()) part = rt.InsertSubfield(part, "@f", statementOf, 0);
    }
    result.append(part);
  });
  // The reading: not cut at "/", no "=" treatment.
  ForEachStatementPiece(reading, [&](std::string_view readingPiece, size_t p) {
    std::string piece = Replaced(rt, readingPiece, ";", "@A");
    piece = Replaced(rt, piece, ":", "@E");
    result.append(p == 0 ? "@A" : "@C").append(gbk::Trim(piece));
  });
  // Each reading moves right behind the subfield it reads.
  return rt.MoveUppercaseSubfields(result);
}

}  // namespace convert
