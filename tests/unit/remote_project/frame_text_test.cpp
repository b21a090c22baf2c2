// The request texts of both remote plug-ins and the chunked reply decoding.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "remote/frame/chunked.h"
#include "remote/frame/http_post.h"
#include "tests/support/gbk_print.h"

namespace {

// Binary mode keeps CR and LF as they stand in the fixture, which matters because the two request
// builders differ in their line ends. A file that does not open is a non-fatal failure here and
// yields empty text, so the comparison in the calling test fails as well.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/tests/unit/remote_project/fixtures/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BuildFormPost, MatchesFixtureWithLfLineEnds) {
  EXPECT_EQ(Fixture("form_post.txt"),
            frame::BuildFormPost("/tavrin/query.php", "192.168.1.20", "8080", "ways=NUMBER&table=Tv"));
}

TEST(BuildHttpPost, MatchesFixtureWithCrLfAndNoProxy) {
  EXPECT_EQ(Fixture("http_post.txt"), frame::BuildHttpPost("/catp", "ninsho.example", "80", "CATP/1.0\n"));
}

TEST(BuildHttpPost, ProxyLinesFollowConnectionClose) {
  frame::ProxyLogin login{"Aladdin", "open sesame"};
  EXPECT_EQ(Fixture("http_post_proxy.txt"), frame::BuildHttpPost("/catp", "ninsho.example", "80", "CATP/1.0\n", login));
}

TEST(BuildFormPost, ContentLengthCountsGbkBytes) {
  // The five ASCII characters and two double-byte characters make 5 + 4 = 9, so a length counted
  // in characters would give 7.
  std::string body = "valc=\xD6\xD0\xCE\xC4";   // 9 bytes, two characters
  std::string text = frame::BuildFormPost("/p", "h", "1", body);
  EXPECT_NE(text.find("\nContent-Length: 9\n"), std::string::npos) << text;
  // The blank line must start exactly two bytes before the body, and the body must end the text: a
  // line end added after it would make the text longer than the declared length.
  EXPECT_EQ(text.size() - body.size() - 2, text.rfind("\n\n" + body));
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(Base64, Rfc4648Vectors) {
  // The last pair has bytes above 0x7F: FF FE gives the six-bit groups 63, 63 and 56, hence "//4"
  // and one pad.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(out, frame::Base64(in)) << in;
}

TEST(ParseHexSize, DigitsCountAndOtherBytesAreSkipped) {
  const std::pair<const char*, uint64_t> cases[] = {
      {"1A", 26}, {"1a;x", 26}, {"ff", 255}, {"0", 0}, {"", 0}, {" 1 0 ", 16}, {"1a;ext=b", 0x1aeb},
      {"FFFFFFFFFFFFFFFFFFFF", UINT64_MAX}, {"10000000000000000", UINT64_MAX}, {"10000000000000005", UINT64_MAX},
  };
  for (const auto& [line, value] : cases) EXPECT_EQ(value, frame::ParseHexSize(line)) << line;
}

struct ChunkCase {
  const char* name;
  std::string reply;
  std::string decoded;
  bool whole;   // the last chunk came
};

class DecodeChunked : public testing::TestWithParam<ChunkCase> {};

TEST_P(DecodeChunked, Decodes) {
  std::string reply = GetParam().reply;
  EXPECT_EQ(GetParam().whole, frame::DecodeChunkedBody(reply));
  EXPECT_GBK_EQ(GetParam().decoded, reply);
}

const std::string kChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
// Only the case of the header name differs from kChunkedHead, yet this reply must come back whole:
// the chunked header is matched by exact case.
const std::string kLowerHead = "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Replies, DecodeChunked,
    testing::Values(
        ChunkCase{"FiveThenZero", kChunkedHead + "5\r\nhello\r\n0\r\n\r\n", "hello", true},
        ChunkCase{"SeveralChunks", kChunkedHead + "3\r\nabc\r\n1A\r\nabcdefghijklmnopqrstuvwxyz\r\n0\r\n\r\n",
                  "abcabcdefghijklmnopqrstuvwxyz", true},
        ChunkCase{"LowerCaseHeaderKeepsAll", kLowerHead + "5\r\nhello\r\n0\r\n\r\n",
                  kLowerHead + "5\r\nhello\r\n0\r\n\r\n", true},
        ChunkCase{"PlainReplyUnchanged", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true},
        ChunkCase{"CutBeforeSizeZero", kChunkedHead + "5\r\nhello\r\n3\r\nabc\r\n", "helloabc", false},
        ChunkCase{"SizeLineWithoutCr", kChunkedHead + "5\r\nhello\r\n3", "hello", false},
        ChunkCase{"SizeLargerThanData", kChunkedHead + "5\r\nhello\r\nFFFF\r\nabc", "helloabc", false},
        ChunkCase{"HugeSizeLine", kChunkedHead + "FFFFFFFFFFFFFFFFFFFFFFFF\r\nab", "ab", false},
        // A size one past the largest number must not wrap round to 0 (the
        // end) or to a small size.
        ChunkCase{"SizeTwoToThe64", kChunkedHead + "10000000000000000\r\nab", "ab", false},
        ChunkCase{"SizeTwoToThe64Plus5", kChunkedHead + "10000000000000005\r\nhello\r\n0\r\n\r\n",
                  "hello\r\n0\r\n\r\n", false},
        ChunkCase{"ChunkExtension", kChunkedHead + "5;n=x\r\nhello\r\n0\r\n\r\n", "hello", true},
        ChunkCase{"EmptyReply", "", "", true},
        ChunkCase{"GbkData", kChunkedHead + "4\r\n\xD6\xD0\xCE\xC4\r\n0\r\n\r\n", "\xD6\xD0\xCE\xC4", true}),
    [](const testing::TestParamInfo<ChunkCase>& info) { return info.param.name; });

TEST(DeclaredContentLength, ReadsHeaderInEitherLineEnd) {
  EXPECT_EQ(5u, frame::DeclaredContentLength("HTTP/1.1 200 OK\r\ncontent-length: 5\r\n\r\nab").value());
  EXPECT_EQ(7u, frame::DeclaredContentLength("HTTP/1.1 200 OK\nContent-Length:7\n\n").value());
  EXPECT_FALSE(frame::DeclaredContentLength("HTTP/1.1 200 OK\r\n\r\nab").has_value());
  EXPECT_FALSE(frame::DeclaredContentLength("no header block").has_value());
  EXPECT_TRUE(frame::BodyShorterThanDeclared("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab"));
  EXPECT_FALSE(frame::BodyShorterThanDeclared("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nab"));
  // Lengths past the largest number: no body reaches them, none wraps round to a small one.
  for (const char* length : {"18446744073709551616", "18446744073709551621", "99999999999999999999999"})
    EXPECT_TRUE(frame::BodyShorterThanDeclared(std::string("HTTP/1.1 200 OK\r\nContent-Length: ") + length +
                                               "\r\n\r\nab")) << length;
}

}  // namespace
