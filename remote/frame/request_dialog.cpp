#include "remote/frame/request_dialog.h"

#include "common/contracts/server_frame.h"
#include "common/pieces.h"
#include "remote/frame/request_round.h"

namespace frame {

CRequestDialog::CRequestDialog(size_t requestBufferBytes, int pieceCount)
    : common::CHostDialog("CHostDialog"),
      timedOutAnswer(kTimedOutAnswer),
      requestBufferBytes_(requestBufferBytes),
      pieceCount_(pieceCount) {
  // The form of dialog 100; it is never shown.
  Add(ui::Kind::Static, -1, ui::Rect{7, 7, 106, 14}, "远程请求......");
  Add(ui::Kind::Button, ui::IDCANCEL, ui::Rect{60, 20, 50, 14}, "退出").Show(false);
}

const std::string& CRequestDialog::Piece(int n) const {
  // Static, so the reference handed out for an index out of range stays valid after the return.
  static const std::string kEmpty;
  return n >= 0 && n < static_cast<int>(pieces.size()) ? pieces[n] : kEmpty;
}

bool CRequestDialog::SplitPluginArgument() {
  pieces = common::SplitArgument(argument, pieceCount_);
  // The added 1 is the NUL: a host of 101 bytes fits, one of 102 does not.
  if (Piece(contracts::kFrameHost).size() + 1 > kHostBufferBytes) {
    result = kHostTooLongAnswer;
    prepareFailed_ = true;
    return false;
  }
  host = Piece(contracts::kFrameHost);
  port = ReadPort(Piece(contracts::kFramePort));
  return true;
}

bool CRequestDialog::SetRequest(std::string text) {
  if (text.size() + 1 > requestBufferBytes_) {
    result = kRequestTooLargeAnswer;
    // Nothing here clears the flag, so a later text that fits does not undo the failure.
    prepareFailed_ = true;
    return false;
  }
  request = std::move(text);
  return true;
}

bool CRequestDialog::OnInitDialog() {
  SplitPluginArgument();
  return common::CHostDialog::OnInitDialog();
}

void CRequestDialog::StartWork() {
  if (prepareFailed_) {
    Finish(result);
    return;
  }
  RunRequestRound();
}

void CRequestDialog::RunRequestRound() {
  RoundOutcome outcome = RunExchangeRound(host, port, request, exchangeOptions);
  if (!outcome.ok) {
    Finish(outcome.timedOut ? timedOutAnswer : outcome.answer);
    return;
  }
  OnReply(std::move(outcome.reply));
}

}  // namespace frame
