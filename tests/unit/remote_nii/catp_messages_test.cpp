/*
 * Pins the exact text of the CATP requests the builders return, where line ends and byte counts
 * matter as much as the words. Search, retrieve and insert close their header with Content-Length
 * and two bare LFs, while GETHANDLE ends in CR LF. IdExpression supplies the text for
 * BuildSearchRequest, and BuildInsertBody the body for BuildInsertRequest. The literals must
 * compile to GBK, or the byte counts checked here no longer hold.
 */
#include "remote/nii/catp_messages.h"

#include <gtest/gtest.h>

#include "tests/support/gbk_print.h"

namespace nii {
namespace {

TEST(CatpMessages, GetHandleEndsWithItsContentLengthLine) {
  EXPECT_EQ(
      "GETHANDLE 0000000000 000 CATP/1.0 000 REQUEST\r\n"
      "Authenticate:niiuser01,Secr3t\r\n"
      "Content-Length:0\r\n",
      BuildGetHandleRequest("niiuser01", "Secr3t"));
}

// The closing CR LF adds two bytes but the length grows by one: 14 becomes 15, not 16.
TEST(CatpMessages, SearchCountsTheExpressionPlusOneAndEndsItWithCrLf) {
  // TITLEKEY="abc" is 14 bytes.
  EXPECT_EQ(
      "SEARCH K3F9Q2ZP1A 999 CATP/1.0 000 REQUEST\r\n"
      "Database-names:BOOK\r\n"
      "Small-set-element-set-names:9\r\n"
      "Small-set-upper-bound:1\r\n"
      "Large-set-lower-bound:200\r\n"
      "Encoding:GBK\r\n"
      "Content-Length:15\n\n"
      "TITLEKEY=\"abc\"\r\n",
      BuildSearchRequest("K3F9Q2ZP1A", "BOOK", "200", "TITLEKEY=\"abc\""));
}

TEST(CatpMessages, SearchWithAStaleHandleHasTwoBlanksAndCountsGbkBytes) {
  std::string expression = "TITLEKEY=\"日本語\" AND AUTHKEY=\"山口\"";   // 3 + 2 characters of two bytes
  std::string m = BuildSearchRequest("", "BOOK", "", expression);
  EXPECT_EQ(0u, m.find("SEARCH  999 CATP/1.0 000 REQUEST\r\n"));
  EXPECT_NE(std::string::npos, m.find("\r\nLarge-set-lower-bound:\r\n"));
  EXPECT_NE(std::string::npos, m.find("Content-Length:" + std::to_string(expression.size() + 1) + "\n\n"));
  // Keys, quotes and blanks take 26 bytes and the five characters 10; in UTF-8 those five would
  // take 15 and the sum would be 41.
  EXPECT_EQ(36u, expression.size());
  EXPECT_EQ(expression + "\r\n", m.substr(m.size() - expression.size() - 2));
}

TEST(CatpMessages, AuthorExchangeIsASearchOfNameById) {
  EXPECT_EQ("ID=\"DA00223011\"", IdExpression("DA00223011"));
  std::string m = BuildSearchRequest("K3F9Q2ZP1A", "NAME", "20", IdExpression("DA00223011"));
  EXPECT_NE(std::string::npos, m.find("Database-names:NAME\r\n"));
  // ID="DA00223011" is 15 bytes, so the plus one gives 16.
  EXPECT_NE(std::string::npos, m.find("Content-Length:16\n\nID=\"DA00223011\"\r\n"));
}

TEST(CatpMessages, RetrieveTakesThePositionAsGiven) {
  EXPECT_EQ(
      "RETRIEVE K3F9Q2ZP1A 999 CATP/1.0 000 REQUEST\r\n"
      "Result-set-start-position:21\r\n"
      "Number-of-records-requested:20\r\n"
      "Element-set-names:1\r\n"
      "Encoding:GBK\r\n"
      "Content-Length:0\n\n",
      BuildRetrieveRequest("K3F9Q2ZP1A", "21"));
}

TEST(CatpMessages, InsertCarriesTheHoldingsBodyInItsOrder) {
  std::string body = BuildInsertBody("FA012345", "BA33829470", "总馆", "I313.45/X2");
  EXPECT_GBK_EQ(
      "FANO=FA012345\r\nLOC=总馆\r\nBID=BA33829470\r\n<HOLD>\r\nVOL=\r\nCLN=I313.45/X2\r\nRGTN=\r\n</HOLD>\r\n",
      body);
  // An insert states the body's own size, 87 here, without the plus one of a search: the body
  // brings its last CR LF and nothing is added after it.
  EXPECT_GBK_EQ(
      "INSERT K3F9Q2ZP1A 000 CATP/1.0 000 REQUEST\r\n"
      "Database-names:BHOLD\r\n"
      "Returned-edit-type:2\r\n"
      "Encoding:JIS7\r\n"
      "Content-Length:" + std::to_string(body.size()) + "\n\n" + body,
      BuildInsertRequest("K3F9Q2ZP1A", body));
  EXPECT_EQ(87u, body.size());
}

TEST(CatpMessages, LineBreaksDoNotFitALine) {
  EXPECT_TRUE(FitsCatpLine("I313.45/X2"));
  EXPECT_TRUE(FitsCatpLine(""));
  EXPECT_TRUE(FitsCatpLine("总馆"));
  // Let through, this call number would end the CLN line and put a second FANO line into the body.
  EXPECT_FALSE(FitsCatpLine("I313\r\nFANO=FA999999"));
  EXPECT_FALSE(FitsCatpLine("a\nb"));
  EXPECT_FALSE(FitsCatpLine("a\r"));
}

}  // namespace
}  // namespace nii
