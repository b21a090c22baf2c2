#include "convert/series/builder_support.h"

#include "convert/engine/gbk_search.h"

namespace convert {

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
