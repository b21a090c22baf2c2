// One operation's use of the project-server plug-in: the library stays
// loaded for the operation's requests and is freed with the session.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/plugin_result.h"
#include "platform/plugin/plugin.h"
#include "common/app_folder/server_config.h"
#include "common/contracts/server_frame.h"

namespace common {

class RomateSession {
 public:
  enum class Opened { Ok, NotLoadable, NoExport };
  RomateSession(std::string appDir, ServerTriple server);
  explicit RomateSession(const contracts::ServerFrame& frame);
  Opened Open();
  // A sixth argument piece sent after the body with every request (the
  // message plug-ins pass on a piece of their own argument).
  void SetSixthPiece(std::string piece) { sixthPiece_ = std::move(piece); }
  // Sends one form body; the plug-in's answer as ParsePluginResult reads it.
  common::PluginResult Send(const std::string& body);
  std::string SendRaw(const std::string& body);
  void Close() { library_.reset(); }

 private:
  std::string appDir_;
  ServerTriple server_;
  std::optional<std::string> sixthPiece_;
  std::unique_ptr<plugin::Library> library_;
};

}  // namespace common
