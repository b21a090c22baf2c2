#include "common/contracts/converter_call.h"
#include "common/contracts/nii_call.h"
#include "common/contracts/romate_call.h"
#include "common/pieces.h"

namespace contracts {

namespace {
std::string Join(std::vector<std::string> pieces) { return common::JoinPieces(pieces); }
// Copies the values into strings behind the frame's pieces. The numbers in NiiPiece count on the
// NII frame filling places 0 to 3.
std::vector<std::string> With(const ServerFrame& frame, std::initializer_list<std::string_view> values) {
  std::vector<std::string> pieces = frame.Pieces();
  for (std::string_view v : values) pieces.emplace_back(v);
  return pieces;
}
}  // namespace

std::string RomateArgument(const ServerFrame& frame, std::string_view body) { return Join(With(frame, {body})); }

std::string GetHandleArgument(const ServerFrame& nii, std::string_view user, std::string_view password,
                              std::string_view userFlags) {
  // The empty piece holds place 6, so that the password lands at 7 and the flags at 8.
  return Join(With(nii, {kGetHandle, user, "", password, userFlags}));
}

std::string SearchArgument(const ServerFrame& nii, std::string_view command, std::string_view databases,
                           std::string_view kind, std::string_view expression, std::string_view userFlags) {
  return Join(With(nii, {command, databases, kind, expression, userFlags}));
}

std::string InsertArgument(const ServerFrame& nii, std::string_view participant, std::string_view recordId,
                           std::string_view location, std::string_view classNumber) {
  return Join(With(nii, {kInsert, participant, recordId, location, classNumber}));
}

std::string ConverterArgument(std::string_view appDir, std::string_view recordText) {
  // The record goes last because it may contain the separator itself.
  return Join({std::string(appDir), std::string(recordText)});
}

ConvertedRecord SplitConverted(std::string_view content) {
  size_t fs = content.find(kRecordEnd);
  // Without an FS the whole content is the record and there are no warnings.
  if (fs == std::string_view::npos) return {std::string(content), {}};
  return {std::string(content.substr(0, fs)), std::string(content.substr(fs + 1))};
}

std::string WarningLines(std::string_view text) {
  std::string out;
  // ESC is below 0x40 and so never a GBK trail byte; going byte by byte cannot split a character.
  for (char c : text) {
    if (c == kWarningEnd) out += "\r\n";
    else out += c;
  }
  return out;
}

}  // namespace contracts
