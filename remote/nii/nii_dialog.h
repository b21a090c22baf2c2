// The NII client's CHostDialog: GETHANDLE, SEARCH, SEARCHID or INSERT, as
// piece 4 of the argument says. A search runs its chain of exchanges one
// after the other from StartWork, each reply telling the next request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/contracts/host_notify.h"
#include "common/contracts/nii_call.h"
#include "common/plugin_result.h"
#include "remote/frame/request_dialog.h"
#include "remote/nii/nii_settings.h"
#include "remote/nii/search_chain.h"

namespace nii {

inline constexpr size_t kRequestBufferBytes = 3072;

// Answers of a call that makes no exchange.
inline const std::string kNoHandleAnswer = common::FailAnswer("读取认证错误");
inline const std::string kNoSettingsAnswer = common::FailAnswer("读取配置错误");
inline const std::string kLineBreakAnswer = common::FailAnswer("请求内容含有回车或换行");
inline const std::string kUnknownCommandAnswer = common::FailAnswer("未知的请求命令");
inline const std::string kBadHandleAnswer = common::FailAnswer("认证结果错误");
inline const std::string kHandleWriteAnswer = common::FailAnswer("认证写入错误");

class CNiiDialog : public frame::CRequestDialog {
 public:
  CNiiDialog() : frame::CRequestDialog(kRequestBufferBytes, contracts::kNiiPieces) {
    exchangeOptions.maxReplyBytes = kMaxChainReplyBytes;   // no one reply may take the whole chain's share
  }

 protected:
  bool OnInitDialog() override;
  void StartWork() override;
  void OnReply(std::string reply) override;

 private:
  void OnRoundDone(std::string reply);
  void OnGetHandleReply(const std::string& reply);
  void OnInsertReply(const std::string& reply);
  void FollowChain(const ChainStep& step);
  bool LoadNiiHandle();
  bool ReadNiiSettings();
  // The HTTP text of a CATP message, through the proxy when it is on.
  std::string Post(const std::string& message) const;
  void SendProgress(const std::string& text);
  // Ends the call before any exchange.
  void EndEarly(std::string answer) { earlyAnswer_ = std::move(answer); }

  std::string command_;
  NiiSettings settings_;
  std::string handle_;
  std::unique_ptr<SearchChain> chain_;
  std::string earlyAnswer_;
  bool pending_ = false;   // a further exchange of the chain is due
};

// The export's work: runs the dialog with the argument and answers its result.
std::string RunNii(const std::string& argument);

}  // namespace nii
