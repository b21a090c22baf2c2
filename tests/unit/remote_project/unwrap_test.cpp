// The five outcomes of reading the project server's marked reply.
#include <gtest/gtest.h>

#include "remote/project/unwrap_server_reply.h"
#include "tests/support/gbk_print.h"

namespace {


struct UnwrapCase {
  const char* name;
  std::string reply;
  std::string answer;
};

class Unwrap : public testing::TestWithParam<UnwrapCase> {};

TEST_P(Unwrap, GivesAnswer) { EXPECT_GBK_EQ(GetParam().answer, romate::UnwrapServerReply(GetParam().reply)); }

const std::string kOk = "@VORMIKA@ PHP QURY IS RIGHT!\n";

INSTANTIATE_TEST_SUITE_P(
    Replies, Unwrap,
    testing::Values(
        UnwrapCase{"RowsTrimmedEmptyDropped", kOk + "_RIGHT_WARN_=\nfirst\r\n\nsecond\t\n", "$QRN$C=first\nsecond\n"},
        UnwrapCase{"MarkerWithoutRows", kOk + "_RIGHT_WARN_=", "$QRN$C="},
        UnwrapCase{"LastRowWithoutLf", kOk + "_RIGHT_WARN_=\na\nb", "$QRN$C=a\nb\n"},
        UnwrapCase{"BothMarkersIsError", kOk + "_RIGHT_WARN_=\nrow\n_ERROR_WARN_=bad table",
                   std::string("$QRN$W=返回请求结果错误-") + "bad table"},
        UnwrapCase{"ErrorTextToEnd", kOk + "_ERROR_WARN_=" + std::string("表不存在\n第二行\n"),
                   std::string("$QRN$W=返回请求结果错误-表不存在\n第二行")},
        UnwrapCase{"NoSuccessLine", "_RIGHT_WARN_=\nrow\n", std::string("$QRN$W=连接服务器错误")},
        UnwrapCase{"EmptyReply", "", std::string("$QRN$W=连接服务器错误")},
        UnwrapCase{"BinaryReply", std::string("\x00\xFF\x01\x80", 4), std::string("$QRN$W=连接服务器错误")},
        UnwrapCase{"SuccessWithoutMarkers", kOk, std::string("$QRN$W=返回请求结果为空")},
        UnwrapCase{"HeadersStillInFront",
                   "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n" + kOk + "_RIGHT_WARN_=\nrow\n", "$QRN$C=row\n"},
        UnwrapCase{"ColumnsKeptInRow", kOk + "_RIGHT_WARN_=\n" + std::string("张三〓内容〓2024-01-02 03:04:05\n"),
                   std::string("$QRN$C=张三〓内容〓2024-01-02 03:04:05\n")},
        // "\xB0\x40" is one GBK character whose trail byte is "@": no success
        // line starts inside it.
        UnwrapCase{"MarkInsideGbkCharacterIsNoMark", "\xB0@VORMIKA@ PHP QURY IS RIGHT!\n_RIGHT_WARN_=\nx\n",
                   std::string("$QRN$W=连接服务器错误")},
        UnwrapCase{"TrailingTabLfCrCut", kOk + "_RIGHT_WARN_=\nrow\r\n\t", "$QRN$C=row\n"}),
    [](const testing::TestParamInfo<UnwrapCase>& info) { return info.param.name; });

TEST(Unwrap, MarkersInsideRowDataAreReadAsMarkers) {
  // A row that itself holds the error marker turns the reply into an error:
  // the reader has no way to tell, and it must not report success.
  std::string answer = romate::UnwrapServerReply(kOk + "_RIGHT_WARN_=\nvalue _ERROR_WARN_=x\n");
  EXPECT_EQ(0u, answer.rfind("$QRN$W=", 0)) << testing_support::Readable(answer);
}

}  // namespace
