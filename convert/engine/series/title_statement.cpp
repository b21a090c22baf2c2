// ParseTitleStatement: an ISBD title statement and its reading as CNMARC
// title-area subfields.
#include "convert/engine/series/series_converter.h"

namespace convert {

std::string CSeriesConverter::ParseTitleStatement(std::string_view, std::string_view) const {
  return {};
}

}  // namespace convert
