/*
 * Maps MARC country codes to ISO 3166-1 alpha-2 codes through one constant table, and finds the
 * row of a MARC code. A second table, computed from the first at build time, holds a row number
 * for each possible pair of lower-case letters, so such a code is answered by one array load.
 * Other codes, such as "##", are looked for row by row. Both ways answer the first matching row,
 * and that number indexes the span of pairs handed out here.
 */
#include "convert/engine/country_codes.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace convert {
namespace {


  // MARC country code, ISO 3166-1 alpha-2 code. "sz" stands twice and "##"
  // three times; the first pair answers.
constexpr CountryPair kTable[] = {
      {"an", "AD"}, {"ts", "AE"}, {"af", "AF"}, {"aq", "AG"}, {"am", "AI"}, {"aa", "AL"}, {"ai", "AM"}, {"na", "AN"},
      {"ao", "AO"}, {"ay", "AQ"}, {"ag", "AR"}, {"as", "AS"}, {"au", "AT"}, {"at", "AU"}, {"aw", "AW"}, {"aj", "AZ"},
      {"bn", "BA"}, {"bb", "BB"}, {"bg", "BD"}, {"be", "BE"}, {"uv", "BF"}, {"bu", "BG"}, {"ba", "BH"}, {"bd", "BI"},
      {"dm", "BJ"}, {"bm", "BM"}, {"bx", "BN"}, {"bo", "BO"}, {"bl", "BR"}, {"bf", "BS"}, {"bt", "BT"}, {"br", "BU"},
      {"bv", "BV"}, {"bs", "BW"}, {"bh", "BZ"}, {"cn", "CA"}, {"xb", "CC"}, {"cx", "CF"}, {"cf", "CG"}, {"sz", "CH"},
      {"iv", "CI"}, {"cw", "CK"}, {"cl", "CL"}, {"cm", "CM"}, {"cc", "CN"}, {"ck", "CO"}, {"cr", "CR"}, {"cu", "CU"},
      {"cv", "CV"}, {"xa", "CX"}, {"cy", "CY"}, {"xr", "CZ"}, {"gw", "DE"}, {"ft", "DJ"}, {"dk", "DK"}, {"dq", "DM"},
      {"dr", "DO"}, {"ae", "DZ"}, {"ec", "EC"}, {"er", "EE"}, {"ua", "EG"}, {"ss", "EH"}, {"ea", "ER"}, {"sp", "ES"},
      {"et", "ET"}, {"fi", "FI"}, {"fj", "FJ"}, {"fk", "FK"}, {"fm", "FM"}, {"fa", "FO"}, {"fr", "FR"}, {"go", "GA"},
      {"uk", "GB"}, {"gd", "GD"}, {"gs", "GE"}, {"fg", "GF"}, {"gh", "GH"}, {"gi", "GI"}, {"gl", "GL"}, {"gm", "GM"},
      {"gv", "GN"}, {"gp", "GP"}, {"eg", "GQ"}, {"gr", "GR"}, {"xs", "GS"}, {"gt", "GT"}, {"gu", "GU"}, {"pq", "GW"},
      {"gy", "GY"}, {"hk", "HK"}, {"hm", "HM"}, {"ho", "HN"}, {"ci", "HR"}, {"ht", "HT"}, {"hu", "HU"}, {"io", "ID"},
      {"ie", "IE"}, {"is", "IL"}, {"ii", "IN"}, {"bi", "IO"}, {"iq", "IQ"}, {"ir", "IR"}, {"ic", "IS"}, {"it", "IT"},
      {"jm", "JM"}, {"jo", "JO"}, {"ja", "JP"}, {"ke", "KE"}, {"kg", "KG"}, {"cb", "KH"}, {"gb", "KI"}, {"cq", "KM"},
      {"kn", "KP"}, {"ko", "KR"}, {"ku", "KW"}, {"cj", "KY"}, {"kz", "KZ"}, {"le", "LB"}, {"xk", "LC"}, {"lh", "LI"},
      {"ce", "LK"}, {"lb", "LR"}, {"lo", "LS"}, {"li", "LT"}, {"lu", "LU"}, {"lv", "LV"}, {"ly", "LY"}, {"mr", "MA"},
      {"mc", "MC"}, {"mv", "MD"}, {"mg", "MG"}, {"xe", "MH"}, {"ml", "ML"}, {"mp", "MN"}, {"mh", "MO"}, {"nw", "MP"},
      {"mq", "MQ"}, {"mu", "MR"}, {"mj", "MS"}, {"mm", "MT"}, {"mf", "MU"}, {"xc", "MV"}, {"mw", "MW"}, {"mx", "MX"},
      {"my", "MY"}, {"mz", "MZ"}, {"sx", "NA"}, {"nl", "NC"}, {"ng", "NE"}, {"nx", "NF"}, {"nr", "NG"}, {"nq", "NI"},
      {"ne", "NL"}, {"no", "NO"}, {"np", "NP"}, {"nu", "NR"}, {"xh", "NU"}, {"nz", "NZ"}, {"mk", "OM"}, {"pn", "PA"},
      {"pe", "PE"}, {"fp", "PF"}, {"pp", "PG"}, {"ph", "PH"}, {"pk", "PK"}, {"pl", "PL"}, {"##", "PM"}, {"pc", "PN"},
      {"pr", "PR"}, {"po", "PT"}, {"pw", "PW"}, {"py", "PY"}, {"qa", "QA"}, {"re", "RE"}, {"rm", "RO"}, {"ru", "RU"},
      {"rw", "RW"}, {"su", "SA"}, {"bp", "SB"}, {"se", "SC"}, {"sj", "SD"}, {"sw", "SE"}, {"si", "SG"}, {"##", "SH"},
      {"xv", "SI"}, {"##", "SJ"}, {"xo", "SK"}, {"sl", "SL"}, {"sm", "SM"}, {"sg", "SN"}, {"so", "SO"}, {"sr", "SR"},
      {"sf", "ST"}, {"es", "SV"}, {"sy", "SY"}, {"sz", "SZ"}, {"tc", "TC"}, {"cd", "TD"}, {"tg", "TG"}, {"th", "TH"},
      {"ta", "TJ"}, {"tl", "TK"}, {"tk", "TM"}, {"ti", "TN"}, {"to", "TO"}, {"tu", "TR"}, {"tr", "TT"}, {"tv", "TV"},
      {"ch", "TW"}, {"tz", "TZ"}, {"un", "UA"}, {"ug", "UG"}, {"us", "US"}, {"uy", "UY"}, {"uz", "UZ"}, {"vc", "VA"},
      {"ve", "VE"}, {"vb", "VG"}, {"vm", "VN"}, {"nn", "VU"}, {"wf", "WF"}, {"ye", "YE"}, {"ot", "YT"}, {"sa", "ZA"},
      {"za", "ZM"}, {"cg", "ZR"}, {"rh", "ZW"},
};

// The first row of each code of two lower-case letters, worked out when the
// program is built.
constexpr size_t kLetters = 26;
// Marks a letter pair without a row. Row numbers share the byte with this mark, so the table may
// hold at most 255 pairs (rows 0 to 254).
constexpr uint8_t kNoRow = 0xFF;
// The length is tested first, so a shorter code is never indexed. LetterPair relies on this test
// having passed.
constexpr bool TwoLetters(std::string_view code) {
  return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}
// Numbers the pairs from "aa" = 0 to "zz" = 675: "sz" gives 18 * 26 + 25 = 493. Any other input
// could land outside kRows.
constexpr size_t LetterPair(std::string_view code) {
  return static_cast<size_t>(code[0] - 'a') * kLetters + static_cast<size_t>(code[1] - 'a');
}
constexpr std::array<uint8_t, kLetters * kLetters> kRows = [] {
  std::array<uint8_t, kLetters * kLetters> rows{};
  // Row 0 is a real row ("an"), so zeros could not stand for "no row".
  rows.fill(kNoRow);
  // Runs from the last row to the first, so that the earliest of equal codes is written last and
  // stays: "sz" ends at row 39 (CH), not at the later SZ row.
  for (size_t i = std::size(kTable); i-- > 0;) {
    if (TwoLetters(kTable[i].marc)) rows[LetterPair(kTable[i].marc)] = static_cast<uint8_t>(i);
  }
  return rows;
}();

}  // namespace

// The span views static data and stays valid for the whole run.
std::span<const CountryPair> StandardCountryCodes() { return kTable; }

size_t StandardCountryRow(std::string_view code) {
  if (TwoLetters(code)) {
    const uint8_t row = kRows[LetterPair(code)];
    // The byte mark is widened to kNoCountryRow; passed on as it is, 255 would look like a row
    // number.
    return row == kNoRow ? kNoCountryRow : row;
  }
  // Reached by codes that kRows cannot index. Comparison is exact, so an upper-case "US" matches
  // no row, while "##" stops at its first row (PM).
  for (size_t i = 0; i < std::size(kTable); ++i) {
    if (kTable[i].marc == code) return i;
  }
  return kNoCountryRow;
}

}  // namespace convert
