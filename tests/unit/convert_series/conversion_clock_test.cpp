// The converters' one clock: a fixed clock gives its moment in every format,
// and ending it puts the system clock back.
#include <gtest/gtest.h>

#include <ctime>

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

// Every moment and format comes out as strftime writes it, the unusual
// ones (years beyond four digits, fields out of range, texts too long for
// the buffer) included, also where the text is written into a buffer.
TEST(ConversionClockTest, FormatsAsStrftimeDoes) {
  auto moment = [](int year, int mon, int mday, int hour, int min, int sec) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = mon;
    t.tm_mday = mday;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    return t;
  };
  const std::tm moments[] = {
      series_test::FixedTime(),       moment(1999, 11, 31, 23, 59, 60),
      moment(999, 0, 1, 0, 0, 0),     moment(10000, 0, 1, 0, 0, 0),
      moment(2024, 12, 0, 24, 60, -1), moment(-5, 0, 1, 0, 0, 0),
  };
  const std::string formats[] = {"%Y%m%d%H%M%S.5", "%Y%m%d", "%Y-%m-%d %H:%M", "%y%j", "100%%",
                                 "%", "plain", "", std::string(62, 'x') + "%d",
                                 std::string(63, 'x')};
  for (const std::tm& t : moments) {
    convert::ScopedConversionClock clock(t);
    for (const std::string& format : formats) {
      char buffer[64];
      std::tm copy = t;
      const size_t n = std::strftime(buffer, sizeof buffer, format.c_str(), &copy);
      EXPECT_EQ(std::string(buffer, n), convert::FormatConversionTime(format))
          << format << " in " << t.tm_year + 1900;
      convert::ConversionState state;
      char written[convert::kConversionTimeBuffer];
      EXPECT_EQ(std::string(buffer, n), convert::FormatConversionTime(state, format, written))
          << format << " in " << t.tm_year + 1900;
    }
  }
}

}  // namespace
