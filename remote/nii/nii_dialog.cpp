#include "remote/nii/nii_dialog.h"

#include <algorithm>

#include "common/plugin_result.h"
#include "remote/frame/http_post.h"
#include "remote/frame/request_round.h"
#include "remote/nii/catp_messages.h"
#include "remote/nii/catp_reply.h"
#include "remote/nii/nii_files.h"

namespace nii {

bool CNiiDialog::OnInitDialog() {
  frame::CRequestDialog::OnInitDialog();
  if (!result.empty()) return true;   // the argument did not fit; StartWork ends the call
  command_ = Piece(contracts::kNiiCommand);
  if (command_ == contracts::kGetHandle) {
    if (!FitsCatpLine(Piece(contracts::kNiiValue1)) || !FitsCatpLine(Piece(contracts::kNiiValue3))) {
      EndEarly(kLineBreakAnswer);
      return true;
    }
    SetRequest(Post(BuildGetHandleRequest(Piece(contracts::kNiiValue1), Piece(contracts::kNiiValue3))));
  } else if (command_ == contracts::kSearch || command_ == contracts::kSearchId) {
    if (!FitsCatpLine(Piece(contracts::kNiiValue1)) || !FitsCatpLine(Piece(contracts::kNiiValue3))) {
      EndEarly(kLineBreakAnswer);
      return true;
    }
    if (!LoadNiiHandle() || !ReadNiiSettings()) return true;
    chain_ = std::make_unique<SearchChain>(ChainInput{command_, Piece(contracts::kNiiValue1), Piece(contracts::kNiiValue2), Piece(contracts::kNiiValue3), Piece(contracts::kNiiValue4),
                                                      handle_, settings_.recordLimit});
    if (chain_->KeepsNiiText()) WriteNiiText(Piece(contracts::kFrameDir), "");   // empties the last search's text
    ChainStep first = chain_->Start();
    SetRequest(Post(first.message));
  } else if (command_ == contracts::kInsert) {
    for (int i = contracts::kNiiValue1; i <= contracts::kNiiValue4; ++i) {
      if (!FitsCatpLine(Piece(i))) {
        EndEarly(kLineBreakAnswer);
        return true;
      }
    }
    if (!LoadNiiHandle() || !ReadNiiSettings()) return true;
    SetRequest(Post(BuildInsertRequest(handle_, BuildInsertBody(Piece(contracts::kNiiValue1), Piece(contracts::kNiiValue2), Piece(contracts::kNiiValue3), Piece(contracts::kNiiValue4)))));
  } else {
    EndEarly(kUnknownCommandAnswer);
  }
  return true;
}

bool CNiiDialog::LoadNiiHandle() {
  auto handle = nii::LoadNiiHandle(Piece(contracts::kFrameDir), TodayStamp());
  if (!handle) {
    EndEarly(kNoHandleAnswer);
    return false;
  }
  handle_ = *handle;
  if (!FitsCatpLine(handle_)) handle_.clear();   // a damaged file: the server refuses the empty handle
  return true;
}

bool CNiiDialog::ReadNiiSettings() {
  if (nii::ReadNiiSettings(Piece(contracts::kFrameDir), &settings_) != SettingsRead::Ok) {
    EndEarly(kNoSettingsAnswer);
    return false;
  }
  if (settings_.proxyOn) {
    // The exchange goes to the proxy; the request line and Host keep the
    // NII server, as a proxy expects.
    host = settings_.proxyHost;
    port = frame::ReadPort(settings_.proxyPort);
  }
  return true;
}

std::string CNiiDialog::Post(const std::string& message) const {
  std::optional<frame::ProxyLogin> proxy;
  if (settings_.proxyOn) proxy = frame::ProxyLogin{settings_.proxyUser, settings_.proxyPassword};
  return frame::BuildHttpPost(Piece(contracts::kFramePath), Piece(contracts::kFrameHost), Piece(contracts::kFramePort), message, proxy);
}

void CNiiDialog::StartWork() {
  if (!earlyAnswer_.empty()) {
    Finish(earlyAnswer_);
    return;
  }
  pending_ = false;
  frame::CRequestDialog::StartWork();
  // Each reply handler only says what comes next; the exchanges run here,
  // one after the other, so a chain never nests.
  while (pending_) {
    pending_ = false;
    RunRequestRound();
  }
}

void CNiiDialog::OnReply(std::string reply) { OnRoundDone(std::move(reply)); }

void CNiiDialog::OnRoundDone(std::string reply) {
  if (command_ == contracts::kGetHandle) return OnGetHandleReply(reply);
  if (command_ == contracts::kInsert) return OnInsertReply(reply);
  if (chain_) return FollowChain(chain_->OnReply(reply));
  Finish(kUnknownCommandAnswer);
}

void CNiiDialog::OnGetHandleReply(const std::string& reply) {
  CatpStatus status = CheckCatpStatus(reply);
  if (!status.goOn) return Finish(status.answer);
  // The handle: the 10 characters after "GETHANDLE" and one blank.
  size_t at = reply.find("GETHANDLE");
  std::string handle = at != std::string::npos && at + 20 <= reply.size() ? reply.substr(at + 10, 10) : "";
  bool usable = handle.size() == 10 &&
                std::all_of(handle.begin(), handle.end(), [](char c) { return c > ' ' && c < 0x7F; });
  if (!usable) return Finish(kBadHandleAnswer);   // the old handle file stays as it was
  if (!WriteNiiLogin(Piece(contracts::kFrameDir), TodayStamp(), handle)) return Finish(kHandleWriteAnswer);
  Finish(common::DoneAnswer("认证成功"));
}

void CNiiDialog::OnInsertReply(const std::string& reply) {
  CatpStatus status = CheckCatpStatus(reply);
  Finish(status.goOn ? common::DoneAnswer("提交馆藏成功") : status.answer);
}

void CNiiDialog::FollowChain(const ChainStep& step) {
  if (!step.send) {
    if (step.writeNiiText) WriteNiiText(Piece(contracts::kFrameDir), chain_->detailText());   // a file that cannot be made is passed over
    return Finish(step.answer);
  }
  if (!step.progress.empty()) SendProgress(step.progress);
  if (!SetRequest(Post(step.message))) return Finish(result);
  command_ = chain_->command();
  pending_ = true;
}

void CNiiDialog::SendProgress(const std::string& text) {
  // The window that owns this dialog shows it in its status pane; the text
  // lives until the handler has returned.
  if (ui::Dialog* parent = owner())
    parent->SendMessage(ui::WM_HOST_NOTIFY, contracts::HN_STATUS_TEXT, reinterpret_cast<intptr_t>(text.c_str()));
}

std::string RunNii(const std::string& argument) {
  CNiiDialog dialog;
  dialog.argument = argument;
  return dialog.Run();
}

}  // namespace nii
