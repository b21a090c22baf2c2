#include "convert/engine/punctuation_groups.h"

namespace convert {

std::vector<PunctuationGroup> StandardPunctuationGroups() {
  // ー is GBK A960, ∣ A84F, — A1AA, ‖ A1AC.
  return {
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
}

}  // namespace convert
