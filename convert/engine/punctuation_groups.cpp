#include "convert/engine/punctuation_groups.h"

namespace convert {

const std::vector<PunctuationGroup>& StandardPunctuationGroups() {
  // ー is GBK A960, ∣ A84F, — A1AA, ‖ A1AC.
  static const std::vector<PunctuationGroup> groups = {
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
  };
  return groups;
}

}  // namespace convert
