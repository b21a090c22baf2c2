/*
 * Holds the constant tables of punctuation variants and works out their cores at compile time. The
 * order inside a table is behaviour, not layout: FirstVariant takes the first variant that occurs
 * at all, so the spaced forms must precede the bare mark for the spaces to go with it. CoresOf
 * gives each variant the index of a shorter one to probe for, which lets VariantFilter rule out
 * several variants with one byte search.
 */
#include "convert/engine/punctuation_groups.h"

#include <array>

namespace convert {
namespace {

// ー is GBK A960, ∣ A84F, — A1AA, ‖ A1AC.
constexpr std::string_view kSemicolon[] = {" ； ", "； ", " ；", "；", " ; ", "; ", " ;", ";"};
constexpr std::string_view kFullStop[] = {" ． ", " ．", "． ", "．", " . ", " .", ". ", "."};
constexpr std::string_view kEquals[] = {" ＝ ", " ＝", "＝ ", "＝", " = ", " =", "= ", "="};
constexpr std::string_view kComma[] = {" ， ", " ，", "， ", "，", " , ", " ,", ", ", ","};
// Here ": " is tried before " :", so "a :b: c" is split at byte 4; the order of kEquals splits "a
// =b= c" at byte 1.
constexpr std::string_view kColon[] = {" ： ", " ：", "： ", "：", " : ", ": ", " :", ":"};
constexpr std::string_view kDash[] = {
    " \xA9\x60\xA9\x60 ", " \xA9\x60\xA9\x60", "\xA9\x60\xA9\x60 ", "\xA9\x60\xA9\x60",
    " \xA1\xAA\xA1\xAA ", " \xA1\xAA\xA1\xAA", "\xA1\xAA\xA1\xAA ", "\xA1\xAA\xA1\xAA",
    " \xA1\xAA ",         " \xA1\xAA",         "\xA1\xAA ",         "\xA1\xAA",
    " -- ",               " --",               "-- ",               "--"};
constexpr std::string_view kBars[] = {
    " \xA8\x4F\xA8\x4F ", " \xA8\x4F\xA8\x4F", "\xA8\x4F\xA8\x4F ", "\xA8\x4F\xA8\x4F",
    " || ",               " ||",               "|| ",               "||",
    " \xA1\xAC ",         " \xA1\xAC",         "\xA1\xAC ",         "\xA1\xAC"};
constexpr std::string_view kSlash[] = {" ／ ", " ／", "／ ", "／", " / ", " /", "/ ", "/"};

template <size_t N>
constexpr std::array<uint8_t, N> CoresOf(const std::string_view (&variants)[N]) {
  static_assert(N <= 32, "the searches keep one bit per variant");
  std::array<uint8_t, N> cores{};
  for (size_t v = 0; v < N; ++v) {
    size_t core = v;
    for (size_t u = 0; u < N; ++u) {
      // Strictly shorter, so ties keep the earlier index and a shortest form stays its own core,
      // which AnyMayOccur relies on. For " ; " the core moves from 4 to 5 and then 7, the bare
      // ";". In kDash the doubled A1 AA forms end at 11, the single one.
      if (variants[u].size() < variants[core].size() &&
          variants[v].find(variants[u]) != std::string_view::npos)
        core = u;
    }
    cores[v] = static_cast<uint8_t>(core);
  }
  return cores;
}

constexpr auto kSemicolonCores = CoresOf(kSemicolon);
constexpr auto kFullStopCores = CoresOf(kFullStop);
constexpr auto kEqualsCores = CoresOf(kEquals);
constexpr auto kCommaCores = CoresOf(kComma);
constexpr auto kColonCores = CoresOf(kColon);
constexpr auto kDashCores = CoresOf(kDash);
constexpr auto kBarsCores = CoresOf(kBars);
constexpr auto kSlashCores = CoresOf(kSlash);

// Each table needs its own cores, since CoreOf compares only the sizes: with kDashCores in the
// "||" row, "||" would be probed through variant 11, another mark, and missed.
constexpr PunctuationGroup kGroups[] = {
    {";", kSemicolon, kSemicolonCores}, {".", kFullStop, kFullStopCores},
    {"=", kEquals, kEqualsCores},       {",", kComma, kCommaCores},
    {":", kColon, kColonCores},         {"--", kDash, kDashCores},
    {"||", kBars, kBarsCores},          {"/", kSlash, kSlashCores},
};

}  // namespace

std::span<const PunctuationGroup> StandardPunctuationGroups() { return kGroups; }

}  // namespace convert
