#include "convert/series/builder_support.h"

#include "convert/engine/gbk_search.h"
#include "convert/engine/nii_ranges.h"
#include "convert/engine/record_index.h"

namespace convert {

std::string_view FirstItem(const ConversionState& state, std::string_view text,
                           std::string_view tag) {
  const ItemRange items(text, tag, IndexFor(state, text));
  const ItemRange::iterator first = items.begin();
  return first == items.end() ? kEnd : *first;
}

std::string FitToWidth(std::string_view value, size_t width) {
  size_t end = 0;
  while (end < value.size()) {
    size_t len = gbk::CharLen(value, end);
    if (end + len > width) break;
    end += len;
  }
  std::string out(value.substr(0, end));
  out.resize(width, ' ');
  return out;
}

}  // namespace convert
