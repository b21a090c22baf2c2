/*
 * Turns the server's marked text into a done or fail answer by testing the marks in a fixed order.
 */
#include "remote/project/unwrap_server_reply.h"

#include "common/pieces.h"
#include "common/plugin_result.h"

namespace romate {
namespace {

void CutTrailing(std::string_view& text, char c) {
  while (!text.empty() && text.back() == c) text.remove_suffix(1);
}

}  // namespace

std::string UnwrapServerReply(std::string_view reply) {
  // The order matches a tail of CR, LF, tab: "x\r\n\t" becomes "x", while "x\n\r" loses only the
  // CR.
  CutTrailing(reply, '\t');
  CutTrailing(reply, '\n');
  CutTrailing(reply, '\r');

  if (common::FindAtBoundary(reply, kSuccessLine) == std::string_view::npos)
    return common::FailAnswer("连接服务器错误");

  // Tested before the rows mark, so a reply that carries both marks is a failure.
  size_t error = common::FindAtBoundary(reply, kErrorMark);
  if (error != std::string_view::npos)
    return common::FailAnswer("返回请求结果错误-" + std::string(reply.substr(error + kErrorMark.size())));

  size_t rows = common::FindAtBoundary(reply, kRowsMark);
  if (rows == std::string_view::npos) return common::FailAnswer("返回请求结果为空");

  // A rows mark with nothing behind it still answers success, as the bare done mark.
  std::string answer(common::kDoneMark);
  for (const std::string& piece : common::SplitPieces(reply.substr(rows + kRowsMark.size()), "\n")) {
    std::string row = common::TrimRight(piece);
    if (row.empty()) continue;
    answer += row;
    answer += '\n';
  }
  return answer;
}

}  // namespace romate
