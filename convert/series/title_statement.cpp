// ParseTitleStatement: an ISBD title statement and its reading as CNMARC
// title-area subfields. The texts here have no indicators, so subfields go
// in from byte 0.
#include "common/pieces.h"
#include "convert/engine/record_text.h"
#include "convert/series/series_converter.h"

namespace convert {

std::string CSeriesConverter::ParseTitleStatement(std::string_view statement,
                                                  std::string_view reading) const {
  CRecordText rt(state_);
  std::string result;
  // Each " . " piece of the statement is one work: its title part before the
  // first "/", its statement of responsibility between the first and second.
  const std::vector<std::string> pieces = rt.GetStringFields(statement, " . ");
  for (size_t r = 0; r < pieces.size() && !pieces[r].empty(); ++r) {
    const std::string& piece = pieces[r];
    std::string title = common::GetCharField(piece, '/', 0);
    title = rt.ReplacePunctuation(title, "=", "@d= ");
    title = rt.ReplacePunctuation(title, ";", "@a");
    title = rt.ReplacePunctuation(title, ":", "@e");
    // "~" names no punctuation group, so the whole title is taken.
    std::string part = rt.SplitAtPunctuation("", title, "", "", r == 0 ? "@a" : "@c", "~", 0);
    std::string responsibility = common::GetCharField(piece, '/', 1);
    responsibility = rt.ReplacePunctuation(responsibility, ";", "@g");
    // "f" sorts behind every code of the title part.
    part = rt.SplitAtPunctuation(part, responsibility, "", "", "@f", "", 0);
    result += part;
  }
  // The reading: not cut at "/", no "=" treatment.
  const std::vector<std::string> readings = rt.GetStringFields(reading, " . ");
  for (size_t p = 0; p < readings.size() && !readings[p].empty(); ++p) {
    std::string piece = rt.ReplacePunctuation(readings[p], ";", "@A");
    piece = rt.ReplacePunctuation(piece, ":", "@E");
    result += rt.InsertSubfield("", p == 0 ? "@A" : "@C", piece, 0);
  }
  // Each reading moves right behind the subfield it reads.
  return rt.MoveUppercaseSubfields(result);
}

}  // namespace convert
