// Readable test output for GBK texts: gtest prints std::string bytes as
// escapes, which hides which Chinese text was wrong.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// The text as UTF-8 for a failure message; control bytes shown as <RS>, <FS>,
// <US>, <ESC>, <GS> and <xx>.
std::string Readable(std::string_view gbk);
// A UTF-8 literal as GBK bytes (for tables written in UTF-8 at run time).
std::string Gbk(std::string_view utf8);

}  // namespace testing_support

// EXPECT_EQ for GBK texts with readable output.
#define EXPECT_GBK_EQ(expected, actual)                                          \
  EXPECT_EQ(std::string(expected), std::string(actual))                          \
      << "  expected: " << ::testing_support::Readable(expected) << "\n"         \
      << "  actual:   " << ::testing_support::Readable(actual)
