// CHostDialog (request form) of the remote plug-ins: the hidden dialog that
// starts the first request round when its modal loop handles the
// WM_START_WORK it posted to itself (common/frames/host_dialog.h). A
// plug-in derives from it, builds its request in OnInitDialog (SetRequest)
// and reads each reply in OnReply, which ends the dialog with Finish or
// starts the next round (a chain of rounds nests on the stack).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/frames/host_dialog.h"
#include "platform/net/exchange.h"

namespace frame {

class CRequestDialog : public common::CHostDialog {
 public:
  // requestBufferBytes: the request text with its terminating NUL must fit
  // (30720 in the project-server client, 3072 in the NII client).
  CRequestDialog(size_t requestBufferBytes, int pieceCount);

  // For tests and the benchmark: the exchange's time-out and read size.
  net::ExchangeOptions exchangeOptions;
  // The answer when the server fell silent past the time-out.
  std::string timedOutAnswer;

 protected:
  // Cuts argument into pieces 0 .. pieceCount-1 (a missing piece stays
  // empty), takes the host and the port from the server frame's pieces. False, with
  // the failure answer in result, when the host text does not fit its buffer.
  bool SplitPluginArgument();
  // Holds the request text of the next round. False, with the failure answer
  // in result, when it does not fit the request buffer (nothing is cut).
  bool SetRequest(std::string text);

  // Splits the argument and posts WM_START_WORK; a plug-in's own
  // OnInitDialog calls this first and then builds its request.
  bool OnInitDialog() override;
  // On WM_START_WORK: the round, or the failure answer set while preparing.
  void StartWork() override;

  // One exchange with the request text. On failure the dialog ends with the
  // round's answer; otherwise OnReply gets the decoded reply.
  void RunRequestRound();
  virtual void OnReply(std::string reply) = 0;

  const std::string& Piece(int n) const;

  std::vector<std::string> pieces;
  std::string host;
  uint16_t port = 0;
  std::string request;

 private:
  size_t requestBufferBytes_;
  int pieceCount_;
  bool prepareFailed_ = false;
};

}  // namespace frame
