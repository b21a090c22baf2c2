// The punctuation groups: each ISBD mark with its spacings and its half- and
// full-width forms, in the order in which the operations try them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace convert {

struct PunctuationGroup {
  std::string_view key;                        // the half-width mark: ";", "--", "||"
  std::span<const std::string_view> variants;  // spaced and full-width forms first
  // For each variant, the shortest variant of the group its bytes hold
  // (itself when none): where that one's bytes stand nowhere in a text, the
  // variant cannot stand there either. Empty when not worked out.
  std::span<const uint8_t> cores = {};
};

namespace punctuation_data {

// ー is GBK A960, ∣ A84F, — A1AA, ‖ A1AC.
inline constexpr std::string_view kSemicolon[] = {" ； ", "； ", " ；", "；", " ; ", "; ", " ;", ";"};
inline constexpr std::string_view kFullStop[] = {" ． ", " ．", "． ", "．", " . ", " .", ". ", "."};
inline constexpr std::string_view kEquals[] = {" ＝ ", " ＝", "＝ ", "＝", " = ", " =", "= ", "="};
inline constexpr std::string_view kComma[] = {" ， ", " ，", "， ", "，", " , ", " ,", ", ", ","};
inline constexpr std::string_view kColon[] = {" ： ", " ：", "： ", "：", " : ", ": ", " :", ":"};
inline constexpr std::string_view kDash[] = {
    " \xA9\x60\xA9\x60 ", " \xA9\x60\xA9\x60", "\xA9\x60\xA9\x60 ", "\xA9\x60\xA9\x60",
    " \xA1\xAA\xA1\xAA ", " \xA1\xAA\xA1\xAA", "\xA1\xAA\xA1\xAA ", "\xA1\xAA\xA1\xAA",
    " \xA1\xAA ",         " \xA1\xAA",         "\xA1\xAA ",         "\xA1\xAA",
    " -- ",               " --",               "-- ",               "--"};
inline constexpr std::string_view kBars[] = {
    " \xA8\x4F\xA8\x4F ", " \xA8\x4F\xA8\x4F", "\xA8\x4F\xA8\x4F ", "\xA8\x4F\xA8\x4F",
    " || ",               " ||",               "|| ",               "||",
    " \xA1\xAC ",         " \xA1\xAC",         "\xA1\xAC ",         "\xA1\xAC"};
inline constexpr std::string_view kSlash[] = {" ／ ", " ／", "／ ", "／", " / ", " /", "/ ", "/"};

template <size_t N>
constexpr std::array<uint8_t, N> CoresOf(const std::string_view (&variants)[N]) {
  static_assert(N <= 32, "the searches keep one bit per variant");
  std::array<uint8_t, N> cores{};
  for (size_t v = 0; v < N; ++v) {
    size_t core = v;
    for (size_t u = 0; u < N; ++u) {
      if (variants[u].size() < variants[core].size() &&
          variants[v].find(variants[u]) != std::string_view::npos)
        core = u;
    }
    cores[v] = static_cast<uint8_t>(core);
  }
  return cores;
}

inline constexpr auto kSemicolonCores = CoresOf(kSemicolon);
inline constexpr auto kFullStopCores = CoresOf(kFullStop);
inline constexpr auto kEqualsCores = CoresOf(kEquals);
inline constexpr auto kCommaCores = CoresOf(kComma);
inline constexpr auto kColonCores = CoresOf(kColon);
inline constexpr auto kDashCores = CoresOf(kDash);
inline constexpr auto kBarsCores = CoresOf(kBars);
inline constexpr auto kSlashCores = CoresOf(kSlash);

inline constexpr PunctuationGroup kStandardGroups[] = {
    {";", kSemicolon, kSemicolonCores}, {".", kFullStop, kFullStopCores},
    {"=", kEquals, kEqualsCores},       {",", kComma, kCommaCores},
    {":", kColon, kColonCores},         {"--", kDash, kDashCores},
    {"||", kBars, kBarsCores},          {"/", kSlash, kSlashCores},
};

// For each byte, 1 + the first group whose key is that byte alone, 0 for
// none: a one-byte key names its group without a search.
constexpr std::array<uint8_t, 256> GroupsOfKeyByte() {
  std::array<uint8_t, 256> groups{};
  for (size_t g = std::size(kStandardGroups); g-- > 0;) {
    const std::string_view key = kStandardGroups[g].key;
    if (key.size() == 1) groups[static_cast<uint8_t>(key[0])] = static_cast<uint8_t>(g + 1);
  }
  return groups;
}
inline constexpr std::array<uint8_t, 256> kGroupOfKeyByte = GroupsOfKeyByte();

}  // namespace punctuation_data

// The 8 groups in table order (76 variants in all): constant data, worked
// out when the program is built, here so that tables made from them can be
// constant data too.
constexpr std::span<const PunctuationGroup> StandardPunctuationGroups() {
  return punctuation_data::kStandardGroups;
}

}  // namespace convert
