// TavrinRomate's call: the server frame and one form body (five pieces).
#pragma once

#include <string>
#include <string_view>

#include "common/contracts/server_frame.h"

namespace contracts {

inline constexpr const char* kRomatePlugin = "TavrinRomate";
inline constexpr int kRomateBodyPiece = 4;
inline constexpr int kRomatePieces = 5;

std::string RomateArgument(const ServerFrame& frame, std::string_view body);

}  // namespace contracts
