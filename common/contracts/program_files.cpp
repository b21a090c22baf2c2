#include "common/contracts/program_files.h"

#include <cstdio>

#include "common/pieces.h"
#include "common/two_letter.h"

namespace requests {

std::string ProgramFilePieceName(std::string_view name, int n) {
  char number[16];
  std::snprintf(number, sizeof number, "-%04d", n);
  return std::string(name) + number;
}

std::string FormatProgramFileHead(const ProgramFileHead& head) {
  std::string sep(common::kColumnSep);
  return head.folder + sep + head.stamp + sep + std::to_string(head.pieces) + sep + head.signature;
}

std::optional<ProgramFileHead> ParseProgramFileHead(std::string_view row) {
  std::vector<std::string> fields = common::SplitPieces(row, common::kColumnSep);
  if (fields.size() < 5) return std::nullopt;
  constexpr std::string_view kHeadSuffix = "-0000";
  const std::string& fname = fields[0];
  if (fname.size() <= kHeadSuffix.size() || fname.compare(fname.size() - kHeadSuffix.size(), kHeadSuffix.size(), kHeadSuffix) != 0)
    return std::nullopt;
  ProgramFileHead head;
  head.name = fname.substr(0, fname.size() - kHeadSuffix.size());
  head.folder = fields[1];
  head.stamp = fields[2];
  const std::string& count = fields[3];
  if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  head.pieces = std::stoi(count);
  head.signature = fields[4];
  return head;
}

std::string SignedFileData(std::string_view folder, std::string_view name, std::string_view stamp,
                           std::string_view bytes) {
  std::string data;
  data.reserve(folder.size() + name.size() + stamp.size() + bytes.size() + 3);
  data.append(folder).append("\n").append(name).append("\n").append(stamp).append("\n").append(bytes);
  return data;
}

std::string InstalledCounterpart(std::string_view folder, std::string_view name) {
  if (folder.empty() && name == "Tavrin.dll") return "Tavrin.exe";
  if (folder == "Execute" && name == "TavrinRomate.exe") return "Execute/TavrinRomate.dll";
  return {};
}

bool StampNotOlder(std::string_view stamp, std::string_view installed) {
  auto isStamp = [](std::string_view s) {
    return s.size() == 14 && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!isStamp(stamp)) return false;
  // Fourteen digits from the year down compare as texts.
  return !isStamp(installed) || stamp >= installed;
}

std::vector<std::string> SplitProgramFile(std::string_view bytes, size_t pieceBytes) {
  std::vector<std::string> pieces;
  if (pieceBytes == 0) pieceBytes = kProgramFilePieceBytes;
  for (size_t at = 0; at < bytes.size(); at += pieceBytes)
    pieces.push_back(common::EncodeTwoLetter(bytes.substr(at, pieceBytes)));
  return pieces;
}

}  // namespace requests
