/*
 * Checks the way from a raw CATP reply to a usable number. CheckCatpStatus decides whether the
 * caller goes on or which message it answers with; ReplyLines cuts a text into lines,
 * GetLabelValue takes the text behind one label, and ReadCount turns such text into a number. The
 * last three are strict: an unfinished line, a label inside a longer one or an oversized number
 * yields nothing rather than a guess.
 */
#include "remote/nii/catp_reply.h"

#include <gtest/gtest.h>

#include "tests/support/gbk_print.h"

namespace nii {
namespace {

// The first rule that matches decides, so replies holding two status texts fix the order. The HTTP
// header also says 200 OK, yet a reply of that header alone is an error: only the CATP status
// counts. Nor does 403 by itself mean an expired login, since with the permission text it gets
// another answer.
TEST(CatpStatus, RulesInOrder) {
  const std::string http = "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n";
  struct Case {
    std::string reply;
    bool goOn;
    std::string answer;
  } cases[] = {
      {"", false, "$QRN$W=请求结果为空"},
      {http + "[Handle] userinf file open error\n", false, "$QRN$W=认证时间过期"},
      {http + "SEARCH /1.0 CATP/1.0 000 403 Invalid handle\n", false, "$QRN$W=认证时间过期"},
      {http + "SEARCH AB 999 CATP/1.0 000 503 Service stop\n", false, "$QRN$W=系统停止服务"},
      {http + "SEARCH AB 999 CATP/1.0 000 500 Server error\n", false, "$QRN$W=认证时间过期"},
      // rule 4 before rule 5
      {http + "SEARCH AB 999 CATP/1.0 200 OK\nServer error\n", false, "$QRN$W=认证时间过期"},
      // rule 2 before rule 3
      {http + "[Handle] userinf file open error\nService stop\n", false, "$QRN$W=认证时间过期"},
      {http + "SEARCH AB 999 CATP/1.0 200 OK\nResult-count:0\n", true, ""},
      {http + "INSERT AB 000 CATP/1.0 422 Invalid Object-Body\n", true, ""},
      // rule 5 before rules 6 and 7
      {http + "INSERT AB 000 CATP/1.0 200 OK\n(Record is already existent in DB)\n", true, ""},
      {http + "INSERT AB 000 CATP/1.0 000 403 Forbidden\n(no permission for another library)\n", false,
       "$QRN$C=认证与馆不符"},
      {http + "INSERT AB 000 CATP/1.0 000 409 Conflict\n(Record is already existent in DB)\n", false,
       "$QRN$C=重复提交馆藏"},
      {http + "INSERT AB 000 CATP/1.0 000 404 Not Found\n", false, "$QRN$W=请求结果错误"},
      {"garbage without any status", false, "$QRN$W=请求结果错误"},
      {http, false, "$QRN$W=请求结果错误"},
      // record data is no status: a title holding a status text changes nothing
      {http + "SEARCH AB 999 CATP/1.0 200 OK\nResult-count:1\n\n_DBNAME_=BOOK\nTRD=Server error handling\n"
              "NOTE=Service stop\n",
       true, ""},
      {http + "SEARCH AB 999 CATP/1.0 500 Oops\n\n_DBNAME_=BOOK\nTRD=CATP/1.0 200 OK\n", false,
       "$QRN$W=请求结果错误"},
      {"_DBNAME_=BOOK\nTRD=CATP/1.0 200 OK\n", false, "$QRN$W=请求结果错误"},
  };
  for (const Case& c : cases) {
    CatpStatus s = CheckCatpStatus(c.reply);
    EXPECT_EQ(c.goOn, s.goOn) << testing_support::Readable(c.reply);
    // The answer is empty in the rows that go on and filled in the rows that stop.
    EXPECT_GBK_EQ(c.answer, s.answer);
  }
}

TEST(ReplyLines, CutAtLfWithoutTheCrAndWithoutTheUnterminatedRest) {
  // Four LFs give four lines, the blank one included; "rest" has no LF and may be half a line, so
  // it is dropped.
  EXPECT_EQ((std::vector<std::string>{"a", "b", "", "c"}), ReplyLines("a\r\nb\n\r\nc\nrest"));
  EXPECT_TRUE(ReplyLines("no line end").empty());
  EXPECT_EQ((std::vector<std::string>{"x\ry"}), ReplyLines("x\ry\n"));   // a CR inside stays
}

// The LF in front is what keeps Result-count from being found inside Old-Result-count. The value
// comes back untrimmed, and ReadCount accepts the blanks around " 7 ".
TEST(LabelValue, OnlyAfterAnLfAndOnlyWithItsLineEnd) {
  struct Case {
    std::string reply;
    bool found;
    std::string value;
  } cases[] = {
      {"X\nResult-count:45\n", true, "45"},
      {"X\nResult-count:45\r\n", true, "45"},          // same as with LF alone
      {"X\nResult-count:45", false, ""},               // no LF after it
      {"Result-count:45\n", false, ""},                // not after an LF
      {"X\nOld-Result-count:45\n", false, ""},
      {"X\nResult-count:\n", true, ""},
      {"X\nResult-count: 7 \n", true, " 7 "},
  };
  for (const Case& c : cases) {
    // A marker no case returns, so a failed lookup that still writes to the output shows up.
    std::string value = "untouched";
    EXPECT_EQ(c.found, GetLabelValue(c.reply, "Result-count:", &value)) << c.reply;
    if (c.found) EXPECT_EQ(c.value, value);
    else EXPECT_EQ("untouched", value);
  }
}

// The result is optional: "0" is a count of zero, while a bad text gives no value at all.
TEST(ReplyCounts, OnlyPlainNonNegativeNumbersOfSaneSize) {
  EXPECT_EQ(45, ReadCount("45"));
  EXPECT_EQ(0, ReadCount("0"));
  EXPECT_EQ(7, ReadCount(" 7 "));
  // The limit itself is still accepted.
  EXPECT_EQ(kMaxCount, ReadCount(std::to_string(kMaxCount)));
  // The number of twenty nines does not fit 64 bits, so it must be refused rather than wrap round
  // to a plausible count.
  for (const char* bad : {"", "-1", "+3", "4x", "x4", "99999999999999999999", "1000001", " "})
    EXPECT_FALSE(ReadCount(bad)) << bad;
}

}  // namespace
}  // namespace nii
