#include "tests/support/gbk_print.h"

#include <cstdio>

#include "platform/text/gbk.h"

namespace testing_support {

std::string Readable(std::string_view gbk) {
  std::string marked;
  for (unsigned char c : gbk) {
    switch (c) {
      case 0x1E: marked += "<RS>"; break;
      case 0x1C: marked += "<FS>"; break;
      case 0x1F: marked += "<US>"; break;
      case 0x1B: marked += "<ESC>"; break;
      case 0x1D: marked += "<GS>"; break;
      case '\n': marked += "<LF>"; break;
      case '\r': marked += "<CR>"; break;
      case '\t': marked += "<TAB>"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "<%02X>", c);
          marked += buf;
        } else {
          marked.push_back(static_cast<char>(c));
        }
    }
  }
  return text::GbkToUtf8(marked);
}

std::string Gbk(std::string_view utf8) { return text::Utf8ToGbkLossy(utf8); }

}  // namespace testing_support
