// The converters' call (TavrinTransBooks, TavrinTransSeries,
// TavrinTransAuthor): the application folder and one NII record text; the
// answer's content is the CNMARC record, FS, and the warnings, each ended by
// ESC.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/gbk_chars.h"

namespace contracts {

inline constexpr const char* kBooksConverter = "TavrinTransBooks";
inline constexpr const char* kSeriesConverter = "TavrinTransSeries";
inline constexpr const char* kAuthorConverter = "TavrinTransAuthor";

inline constexpr char kRecordEnd = text::kFS;    // between the record and its warnings
inline constexpr char kWarningEnd = text::kESC;  // after each warning

// The argument's two pieces; the record text runs to the end, "◎" and all.
enum ConverterPiece { kConverterDir = 0, kConverterRecord = 1, kConverterPieces = 2 };

std::string ConverterArgument(std::string_view appDir, std::string_view recordText);

// The answer's content split at its first FS.
struct ConvertedRecord {
  std::string record;
  std::string warnings;
};
ConvertedRecord SplitConverted(std::string_view content);
// Warnings (or a message) with every ESC turned into CR LF, one per line.
std::string WarningLines(std::string_view text);

}  // namespace contracts
