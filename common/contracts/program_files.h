// How a program file of the start-up update is kept in TavrinFile: a head
// row "<name>-0000" whose content is folder〓stamp〓pieces〓signature, and the
// pieces "<name>-0001" ... whose content is the file's bytes in the
// two-letter code. The signature is the Ed25519 signature (hex) over
// SignedFileData, made with the publisher's key; the start-up update puts a
// file in place only when it verifies against the public key of the
// application folder's settings, and never over a newer one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace requests {

struct ProgramFileHead {
  std::string name;        // the file name without "-0000"
  std::string folder;      // folder below the application folder; empty: the folder itself
  std::string stamp;       // 14 digits "%Y%m%d%H%M%S"
  int pieces = 0;
  std::string signature;   // hex
};

inline constexpr size_t kProgramFilePieceBytes = 8192;

// The fname of piece n (0 is the head row): "%s-%04d".
std::string ProgramFilePieceName(std::string_view name, int n);
// The head row's content.
std::string FormatProgramFileHead(const ProgramFileHead& head);
// A head row as the server gives it (fname〓content); nullopt when it has
// not the form above.
std::optional<ProgramFileHead> ParseProgramFileHead(std::string_view row);

// What the signature covers: the folder, LF, the name, LF, the stamp, LF, the
// file's bytes, so that a signed file cannot be put in place under another
// name, nor sent again later as if it were new.
std::string SignedFileData(std::string_view folder, std::string_view name, std::string_view stamp,
                           std::string_view bytes);

// Two files are delivered under another name than the one they are used
// under, since the running programs hold them: Tavrin.dll becomes Tavrin.exe
// (the launcher swaps it) and Execute/TavrinRomate.exe becomes
// Execute/TavrinRomate.dll. The path, relative to the application folder, a
// delivered file ends up at; empty for every other file.
std::string InstalledCounterpart(std::string_view folder, std::string_view name);

// True when stamp is a file stamp (14 digits) no older than installed; a file
// whose signed stamp is older than the installed one is an old file sent
// again.
bool StampNotOlder(std::string_view stamp, std::string_view installed);

// The file's bytes cut into pieces, each in the two-letter code.
std::vector<std::string> SplitProgramFile(std::string_view bytes, size_t pieceBytes = kProgramFilePieceBytes);

}  // namespace requests
