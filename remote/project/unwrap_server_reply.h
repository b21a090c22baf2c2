// Reading the project server's marked reply into the plug-in answer.
#pragma once

#include <string>
#include <string_view>

namespace romate {

inline constexpr std::string_view kSuccessLine = "@VORMIKA@ PHP QURY IS RIGHT!";
inline constexpr std::string_view kErrorMark = "_ERROR_WARN_=";
inline constexpr std::string_view kRowsMark = "_RIGHT_WARN_=";

// The reply (chunked body already decoded; a plain reply may still carry its
// header lines) becomes:
//   no success line                -> "$QRN$W=连接服务器错误"
//   an error mark                  -> "$QRN$W=返回请求结果错误-" + the server's text
//   the rows mark                  -> "$QRN$C=" + each non-empty row, right-trimmed, + LF
//   neither mark                   -> "$QRN$W=返回请求结果为空"
// Marks are found only where a character begins, so a GBK trail byte never
// starts one.
std::string UnwrapServerReply(std::string_view reply);

}  // namespace romate
