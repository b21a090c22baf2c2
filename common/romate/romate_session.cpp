#include "common/contracts/romate_call.h"
#include "common/romate/romate_session.h"

#include "common/pieces.h"
#include "common/contracts/form_bodies.h"

namespace common {

RomateSession::RomateSession(std::string appDir, ServerTriple server)
    : appDir_(std::move(appDir)), server_(std::move(server)) {}

RomateSession::RomateSession(const contracts::ServerFrame& frame)
    : RomateSession(frame.appDir, ServerTriple{frame.path, frame.host, frame.port}) {}

RomateSession::Opened RomateSession::Open() {
  library_ = plugin::Library::Load(appDir_, "TavrinRomate");
  if (!library_) return Opened::NotLoadable;
  if (!library_->HasExport("TavrinRomateDialog")) {
    // SendRaw tests only the pointer, so a library without the export must not stay in it.
    library_.reset();
    return Opened::NoExport;
  }
  return Opened::Ok;
}

std::string RomateSession::SendRaw(const std::string& body) {
  // Framed as a plug-in failure, so Send reports it like any other failed request.
  if (!library_) return common::FailAnswer("TavrinRomate.dll加载失败！");
  std::string argument = contracts::RomateArgument({appDir_, server_.path, server_.host, server_.port}, body);
  if (sixthPiece_) argument.append(common::kPieceSep).append(*sixthPiece_);
  auto r = library_->CallDialog(argument);
  return r.answer;
}

common::PluginResult RomateSession::Send(const std::string& body) { return common::ParsePluginResult(SendRaw(body)); }

}  // namespace common
