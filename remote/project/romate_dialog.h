// The project-server client's CHostDialog: one form request, one exchange,
// the marked reply unwrapped into the answer.
#pragma once

#include <string>

#include "common/contracts/romate_call.h"
#include "common/plugin_result.h"
#include "remote/frame/request_dialog.h"

namespace romate {

inline constexpr size_t kRequestBufferBytes = 30720;

// A project server that fell silent past the exchange's time-out, in this
// client's own words (a login shows "用户登录 - 服务器应答超时").
inline const std::string kServerTimedOutAnswer = common::FailAnswer("服务器应答超时");

class CRomateDialog : public frame::CRequestDialog {
 public:
  CRomateDialog() : frame::CRequestDialog(kRequestBufferBytes, contracts::kRomatePieces) {
    timedOutAnswer = kServerTimedOutAnswer;
  }

 protected:
  // Pieces 0..4: folder, script path, host, port, form body; the request is
  // built once here.
  bool OnInitDialog() override;
  void OnReply(std::string reply) override;
};

// The export's work: runs the dialog with the argument and answers its result.
std::string RunRomate(const std::string& argument);

}  // namespace romate
