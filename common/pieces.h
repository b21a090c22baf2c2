// Splitting texts into pieces: at a separator string ("◎", "〓", LF) with
// GetPiece, at a one-byte separator (TAB, '/', '_', ESC, FS, RS) with
// GetCharField. Texts are GBK: a multi-byte separator is matched only where a
// character begins, so a trail byte never starts a match. Every split is one
// pass over the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/gbk_chars.h"

namespace common {

// The n-th piece (from 0) of text split at separator; a missing trailing
// separator is supplied first. Answers nullopt when there are fewer than n + 1
// pieces, so an empty piece is told apart from a missing one.
std::optional<std::string> GetPiece(std::string_view text, std::string_view separator, int n);
// For callers that fill a member: 1 and the piece, or 0 with target left
// unchanged.
int GetPiece(std::string_view text, std::string_view separator, int n, std::string& target);
// The piece, or an empty text when it is missing.
std::string PieceOr(std::string_view text, std::string_view separator, int n);
// Every piece, as GetPiece numbers them.
std::vector<std::string> SplitPieces(std::string_view text, std::string_view separator);

// The n-th field at a one-byte separator; the last field runs to the end. A
// missing field and an empty one are both an empty text.
std::string GetCharField(std::string_view text, char separator, int n);

// Where separator next occurs in text at or after from, at a character
// boundary of GBK text; npos when it does not. from must itself be a
// boundary (0, or the end of a hit or of a character): the walk starts there.
size_t FindAtBoundary(std::string_view text, std::string_view separator, size_t from = 0);

// Character walks and separator bytes follow platform/text/gbk_chars.h;
// the core names them here.
using text::CharLength;
using text::IsLeadByte;
using text::IsTrailByte;

// Separators of the system's texts, as GBK bytes.
inline constexpr std::string_view kPieceSep = "\xA1\xF2";   // ◎
inline constexpr std::string_view kColumnSep = "\xA1\xFE";  // 〓
using text::kESC;
using text::kFS;
using text::kGS;
using text::kRS;
using text::kUS;

// The first count pieces of a plug-in argument, "◎" between them, in one
// pass; a missing piece is empty. With LastPiece::TakesRest the last piece
// runs to the end of the argument, "◎" and all (a converter's record text may
// hold one).
enum class LastPiece { Cut, TakesRest };
std::vector<std::string> SplitArgument(std::string_view argument, int count, LastPiece last = LastPiece::Cut);

// Joins fields with separator, by default "◎": the plug-in argument frames
// ("%s◎%s◎%s..."); the user rows join theirs with "〓".
std::string JoinPieces(const std::vector<std::string>& fields, std::string_view separator = kPieceSep);

// True when every byte is an ASCII letter or digit (an empty text is).
bool AllLettersOrDigits(std::string_view text);
// Every occurrence of from that starts at a character boundary replaced by to.
std::string ReplaceAllAtBoundary(std::string text, std::string_view from, std::string_view to);

// ASCII letters compared without case (header names, hex digits).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Trims blanks, tabs, CR and LF at the right.
std::string TrimRight(std::string_view text);

}  // namespace common
