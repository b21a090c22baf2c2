/*
 * Wraps the text library's conversions so that tests can build and print GBK.
 */
#include "tests/support/gbk_print.h"

#include "platform/text/gbk.h"

namespace testing_support {

std::string Readable(std::string_view gbk) { return text::GbkToUtf8(text::NameControlBytes(gbk, false)); }

std::string Gbk(std::string_view utf8) { return text::Utf8ToGbkLossy(utf8); }

}  // namespace testing_support
