#include "convert/engine/punctuation_groups.h"

namespace convert {
namespace {

std::vector<PunctuationGroup> WithCores(std::vector<PunctuationGroup> groups) {
  for (PunctuationGroup& g : groups) {
    if (g.variants.size() > 32) continue;  // the searches keep one bit per variant
    g.cores.resize(g.variants.size());
    for (size_t v = 0; v < g.variants.size(); ++v) {
      size_t core = v;
      for (size_t u = 0; u < g.variants.size(); ++u) {
        if (g.variants[u].size() < g.variants[core].size() &&
            g.variants[v].find(g.variants[u]) != std::string::npos)
          core = u;
      }
      g.cores[v] = static_cast<uint8_t>(core);
    }
  }
  return groups;
}

}  // namespace

const std::vector<PunctuationGroup>& StandardPunctuationGroups() {
  // ー is GBK A960, ∣ A84F, — A1AA, ‖ A1AC.
  static const std::vector<PunctuationGroup> groups = WithCores({
      {";", {" ； ", "； ", " ；", "；", " ; ", "; ", " ;", ";"}},
      {".", {" ． ", " ．", "． ", "．", " . ", " .", ". ", "."}},
      {"=", {" ＝ ", " ＝", "＝ ", "＝", " = ", " =", "= ", "="}},
      {",", {" ， ", " ，", "， ", "，", " , ", " ,", ", ", ","}},
      {":", {" ： ", " ：", "： ", "：", " : ", ": ", " :", ":"}},
      {"--",
       {" \xA9\x60\xA9\x60 ", " \xA9\x60\xA9\x60", "\xA9\x60\xA9\x60 ", "\xA9\x60\xA9\x60",
        " \xA1\xAA\xA1\xAA ", " \xA1\xAA\xA1\xAA", "\xA1\xAA\xA1\xAA ", "\xA1\xAA\xA1\xAA",
        " \xA1\xAA ", " \xA1\xAA", "\xA1\xAA ", "\xA1\xAA", " -- ", " --", "-- ", "--"}},
      {"||",
       {" \xA8\x4F\xA8\x4F ", " \xA8\x4F\xA8\x4F", "\xA8\x4F\xA8\x4F ", "\xA8\x4F\xA8\x4F",
        " || ", " ||", "|| ", "||", " \xA1\xAC ", " \xA1\xAC", "\xA1\xAC ", "\xA1\xAC"}},
      {"/", {" ／ ", " ／", "／ ", "／", " / ", " /", "/ ", "/"}},
  });
  return groups;
}

}  // namespace convert
