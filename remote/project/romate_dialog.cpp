/*
 * Builds the one form request from the argument's pieces when the dialog opens and finishes with
 * the unwrapped reply.
 */
#include "remote/project/romate_dialog.h"

#include "remote/frame/http_post.h"
#include "remote/project/unwrap_server_reply.h"

namespace romate {

bool CRomateDialog::OnInitDialog() {
  // The base class initialises first; its result is kept and returned unchanged after the request
  // is set.
  bool armed = frame::CRequestDialog::OnInitDialog();
  SetRequest(frame::BuildFormPost(Piece(contracts::kFramePath), Piece(contracts::kFrameHost), Piece(contracts::kFramePort),
                                  Piece(contracts::kRomateBodyPiece)));
  return armed;
}

void CRomateDialog::OnReply(std::string reply) { Finish(UnwrapServerReply(reply)); }

std::string RunRomate(const std::string& argument) {
  CRomateDialog dialog;
  dialog.argument = argument;
  return dialog.Run();
}

}  // namespace romate
