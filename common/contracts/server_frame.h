// The server frame every remote call begins with: the application folder,
// then the server's script path, host and port.
#pragma once

#include <string>
#include <vector>

namespace contracts {

struct ServerFrame {
  std::string appDir, path, host, port;
  // The four pieces in their order.
  std::vector<std::string> Pieces() const { return {appDir, path, host, port}; }
  bool operator==(const ServerFrame&) const = default;
};

// Piece numbers of the frame in every remote call.
enum FramePiece { kFrameDir = 0, kFramePath = 1, kFrameHost = 2, kFramePort = 3, kFramePieces = 4 };

}  // namespace contracts
