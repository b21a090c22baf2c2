// One request round of a remote plug-in: a single exchange with the server
// (platform/net), the chunked body decoded, and every failure turned into the
// plug-in's own "$QRN$W=" answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/plugin_result.h"
#include "platform/net/exchange.h"

namespace frame {

// The answers of a round that got no usable reply.
inline const std::string kNoResourcesAnswer = common::FailAnswer("网络资源不足");
inline const std::string kConnectFailedAnswer = common::FailAnswer("连接服务器失败");
// The NII client's words for a silent server; a plug-in with words of its
// own sets them in its dialog (CRequestDialog::timedOutAnswer).
inline const std::string kTimedOutAnswer = common::FailAnswer("检索访问超时");
inline const std::string kReplyBrokenAnswer = common::FailAnswer("服务器应答中断，应答不完整");
inline const std::string kReplyTooLargeAnswer = common::FailAnswer("服务器应答过长");
inline const std::string kRequestTooLargeAnswer = common::FailAnswer("请求内容超出请求缓冲区长度");
inline const std::string kHostTooLongAnswer = common::FailAnswer("服务器地址超出长度");

// The buffers the request texts were held in: a request text with its NUL
// and a host text with its NUL must fit.
inline constexpr size_t kHostBufferBytes = 102;

struct RoundOutcome {
  bool ok = false;
  bool timedOut = false;   // the answer is kTimedOutAnswer: the server fell silent
  std::string reply;    // the reply, chunked body decoded, when ok
  std::string answer;   // the "$QRN$W=" answer otherwise
};

// The port as the plug-ins read piece 3 (leading digits); 0 when there is no
// usable port, which makes the round fail to connect.
uint16_t ReadPort(std::string_view portText);

// Runs one exchange and reads it. A reply is whole only when the server's
// close (or a break) comes after all its Content-Length bytes, or after the
// last chunk of a chunked body; a reply without either is whole when the
// server closes. A reply cut short answers kReplyBrokenAnswer. NUL bytes are
// taken out of the reply: the plug-ins' answers are NUL-terminated texts, so
// one NUL would silently cut off the rest.
RoundOutcome RunExchangeRound(const std::string& host, uint16_t port, std::string_view request,
                              const net::ExchangeOptions& options = {});

}  // namespace frame
