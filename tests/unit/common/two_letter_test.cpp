/*
 * Checks a byte encoding that writes two letters from A to P per byte, and its decoding.
 */
#include "common/two_letter.h"

#include <gtest/gtest.h>

namespace {

TEST(TwoLetter, EdgeValues) {
  EXPECT_EQ("", common::EncodeTwoLetter(""));
  EXPECT_EQ("AA", common::EncodeTwoLetter(std::string(1, '\0')));
  EXPECT_EQ("PP", common::EncodeTwoLetter("\xFF"));
  // The high half of the byte comes first, counted from 'A': "1" is 0x31, so 3 gives D and 1 gives
  // B.
  EXPECT_EQ("DB", common::EncodeTwoLetter("1"));
}

// All 256 values are tried, zero included, so the functions must go by length and not stop at a
// NUL.
TEST(TwoLetter, RoundTripOfEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string encoded = common::EncodeTwoLetter(all);
  ASSERT_EQ(512u, encoded.size());
  for (char c : encoded) EXPECT_TRUE(c >= 'A' && c <= 'P');
  EXPECT_EQ(all, common::DecodeTwoLetter(encoded));
  std::string gbk = "用户〓密码◎\x1E";
  EXPECT_EQ(gbk, common::DecodeTwoLetter(common::EncodeTwoLetter(gbk)));
}

TEST(TwoLetter, OddOrForeignLettersDoNotCrash) {
  EXPECT_EQ("1", common::DecodeTwoLetter("DBD"));     // odd final letter dropped
  EXPECT_EQ(1u, common::DecodeTwoLetter("zz").size());  // out of range: still one byte
}

}  // namespace
