#include "remote/frame/request_round.h"

#include "remote/frame/chunked.h"

namespace frame {

uint16_t ReadPort(std::string_view portText) {
  size_t i = 0;
  while (i < portText.size() && (portText[i] == ' ' || portText[i] == '\t')) ++i;
  if (i < portText.size() && portText[i] == '+') ++i;
  long value = 0;
  bool digits = false;
  for (; i < portText.size() && portText[i] >= '0' && portText[i] <= '9'; ++i) {
    value = value * 10 + (portText[i] - '0');
    digits = true;
    // Tested after each digit, so value cannot overflow however long the text is: "65536" gives 0,
    // while "80abc" gives 80.
    if (value > 65535) return 0;
  }
  return digits ? static_cast<uint16_t>(value) : 0;
}

RoundOutcome RunExchangeRound(const std::string& host, uint16_t port, std::string_view request,
                              const net::ExchangeOptions& options) {
  RoundOutcome outcome;
  net::ExchangeResult exchange = net::Exchange(host, port, request, options);
  switch (exchange.status) {
    case net::ExchangeStatus::NoSocket: outcome.answer = kNoResourcesAnswer; return outcome;
    case net::ExchangeStatus::ConnectFailed: outcome.answer = kConnectFailedAnswer; return outcome;
    case net::ExchangeStatus::Timeout:
      outcome.timedOut = true;
      outcome.answer = kTimedOutAnswer;
      return outcome;
    case net::ExchangeStatus::TooLarge: outcome.answer = kReplyTooLargeAnswer; return outcome;
    case net::ExchangeStatus::ReadFailed:   // what arrived before the break may be whole
    case net::ExchangeStatus::Ok: break;
  }
  if (BodyShorterThanDeclared(exchange.reply) || !DecodeChunkedBody(exchange.reply)) {
    outcome.answer = kReplyBrokenAnswer;
    return outcome;
  }
  std::erase(exchange.reply, '\0');
  outcome.ok = true;
  outcome.reply = std::move(exchange.reply);
  return outcome;
}

}  // namespace frame
