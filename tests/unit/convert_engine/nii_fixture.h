// Loads an NII record text fixture of tests/fixtures/convert: one item per
// UTF-8 line, each becoming GBK followed by RS; a line "<FS>" ends a record.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/support/gbk_print.h"

namespace engine_test {

inline std::string LoadNiiFixture(const std::string& name) {
  std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/tests/fixtures/convert/" + name);
  if (!in) throw std::runtime_error("missing fixture " + name);
  std::string text, line;
  while (std::getline(in, line)) {
    if (line == "<FS>") {
      text.push_back(0x1C);
      continue;
    }
    text += testing_support::Gbk(line);
    text.push_back(0x1E);
  }
  return text;
}

}  // namespace engine_test
