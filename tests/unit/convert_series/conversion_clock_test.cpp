// The converters' one clock: a fixed clock gives its moment in every format,
// and ending it puts the system clock back.
#include <gtest/gtest.h>

#include "series_test_util.h"

namespace {

TEST(ConversionClockTest, FixedClockFormats) {
  convert::ScopedConversionClock clock(series_test::FixedTime());
  EXPECT_EQ(series_test::kFixedStamp, convert::FormatConversionTime("%Y%m%d%H%M%S.5"));
  EXPECT_EQ(series_test::kFixedDate, convert::FormatConversionTime("%Y%m%d"));
}

TEST(ConversionClockTest, EndingTheFixedClockRestoresTheSystemClock) {
  std::tm old{};
  old.tm_year = 1;  // 1901: no system clock says this
  old.tm_mday = 1;
  {
    convert::ScopedConversionClock clock(old);
    EXPECT_EQ("19010101", convert::FormatConversionTime("%Y%m%d"));
  }
  std::string now = convert::FormatConversionTime("%Y%m%d");
  EXPECT_EQ(8u, now.size());
  EXPECT_NE("19010101", now);
}

}  // namespace
