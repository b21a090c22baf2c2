// TavrinRomateNII's call and answer. The argument is the NII server frame,
// the command and its values; the answer of a search carries labelled lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/contracts/server_frame.h"

namespace contracts {

inline constexpr const char* kNiiPlugin = "TavrinRomateNII";

// Piece numbers behind the frame.
enum NiiPiece {
  kNiiCommand = 4,
  kNiiValue1 = 5,   // GETHANDLE: NII user;   SEARCH: databases;  INSERT: participant code
  kNiiValue2 = 6,   // GETHANDLE: (empty);    SEARCH: search kind; INSERT: record ID
  kNiiValue3 = 7,   // GETHANDLE: password;   SEARCH: expression;  INSERT: location
  kNiiValue4 = 8,   // GETHANDLE: UserFlags;  SEARCH: UserFlags;   INSERT: class number
  kNiiPieces = 9,
};

inline constexpr const char* kGetHandle = "GETHANDLE";
inline constexpr const char* kSearch = "SEARCH";
inline constexpr const char* kSearchId = "SEARCHID";
inline constexpr const char* kInsert = "INSERT";

std::string GetHandleArgument(const ServerFrame& nii, std::string_view user, std::string_view password,
                              std::string_view userFlags);
std::string SearchArgument(const ServerFrame& nii, std::string_view command, std::string_view databases,
                           std::string_view kind, std::string_view expression, std::string_view userFlags);
std::string InsertArgument(const ServerFrame& nii, std::string_view participant, std::string_view recordId,
                           std::string_view location, std::string_view classNumber);

// Labels of a search answer's lines.
inline constexpr std::string_view kHitsLabel = "--JZJL: ";       // number of hits
inline constexpr std::string_view kReturnedLabel = "--FHJL: ";   // number of brief records returned
inline constexpr std::string_view kBriefLabel = "--JYSM: ";      // one brief record
inline constexpr std::string_view kBookLabel = "--XXTS: ";       // the full record of a monograph
inline constexpr std::string_view kSerialLabel = "--XXQK: ";     // the full record of a serial
inline constexpr std::string_view kAuthorLabel = "--GFSM: ";     // one linked author record
inline constexpr size_t kAnswerLabelLength = 8;                 // every label's length

}  // namespace contracts
