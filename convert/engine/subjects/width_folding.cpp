/*
 * Builds at compile time a table from double-byte GBK characters to ASCII, one row per lead byte,
 * and answers a lookup by finding the lead's row and indexing it with the trail byte.
 */
#include "convert/engine/subjects/width_folding.h"

#include <array>
#include <cstdint>

namespace convert {
namespace {

// The table's characters have three lead bytes; each gets one row of
// trail bytes, made when the library is built.
struct FoldRow {
  unsigned char lead = 0;
  // Indexed by trail byte; 0 means the pair does not fold.
  char folded[256] = {};
};
using FoldRows = std::array<FoldRow, 3>;

constexpr FoldRows MakeRows() {
  FoldRows rows{};
  rows[0].lead = 0xA1;
  rows[1].lead = 0xA3;
  rows[2].lead = 0xA9;
  // 0xA3C1 lands in the row of lead 0xA3 at index 0xC1. A key whose lead has no row is stored
  // nowhere, so a new lead needs a row first.
  auto set = [&rows](uint16_t key, char c) {
    for (FoldRow& row : rows)
      if (row.lead == key >> 8) row.folded[key & 0xFF] = c;
  };
  set(0xA95C, '-');   // ‐ hyphen
  set(0xA1AA, '-');   // — dash
  set(0xA1AB, '-');   // ～ wave dash
  set(0xA3AC, ',');   // ，
  set(0xA3AE, '.');   // ．
  set(0xA3AF, '/');   // ／
  set(0xA3DB, '[');   // ［
  set(0xA3DC, '\\');  // ＼
  set(0xA3DD, ']');   // ］
  set(0xA3FB, '{');   // ｛
  set(0xA3FD, '}');   // ｝
  set(0xA3BA, ':');   // ：
  set(0xA3BB, ';');   // ；
  set(0xA3BF, '?');   // ？
  set(0xA1E4, '\'');  // ′ prime
  for (int i = 0; i < 10; ++i) set(static_cast<uint16_t>(0xA3B0 + i), static_cast<char>('0' + i));
  for (int i = 0; i < 26; ++i) {
    set(static_cast<uint16_t>(0xA3C1 + i), static_cast<char>('A' + i));
    set(static_cast<uint16_t>(0xA3E1 + i), static_cast<char>('a' + i));
  }
  return rows;
}

constexpr FoldRows kRows = MakeRows();

// A lead that MayFold refuses would be passed over before any lookup, leaving its row unused.
constexpr bool EveryLeadMayFold(const FoldRows& rows) {
  for (const FoldRow& row : rows)
    if (!MayFold(static_cast<char>(row.lead))) return false;
  return true;
}
static_assert(EveryLeadMayFold(kRows), "MayFold must admit every lead byte of the table");

}  // namespace

char HalfWidthOf(char lead, char trail) {
  // Where char is signed, 0xA3 is negative and would never equal row.lead.
  const unsigned char l = static_cast<unsigned char>(lead);
  for (const FoldRow& row : kRows) {
    if (row.lead == l) return row.folded[static_cast<unsigned char>(trail)];
  }
  return 0;
}

}  // namespace convert
