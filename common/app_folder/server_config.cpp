#include "common/app_folder/server_config.h"

#include "common/pieces.h"
#include "platform/fs/fs.h"

namespace common {

std::optional<ServerConfig> ReadServerConfig(const std::string& appDir) {
  auto bytes = fs::ReadFile(fs::Join(appDir, "Tavrin.sys"));
  if (!bytes) return std::nullopt;
  ServerConfig c;
  struct Key {
    const char* name;
    std::string* value;
  } keys[] = {
      {"Vek_Name", &c.project.path},       {"Vek_Host", &c.project.host},
      {"Vek_Port", &c.project.port},       {"Vek_Page", &c.projectPage},
      {"NiiwName", &c.niiProduction.path}, {"NiiwHost", &c.niiProduction.host},
      {"NiiwPort", &c.niiProduction.port}, {"NiitName", &c.niiTraining.path},
      {"NiitHost", &c.niiTraining.host},   {"NiitPort", &c.niiTraining.port},
      {"Vek_Sign", &c.signingKey},
  };
  // The file is read in lines of at most kPartBytes bytes: a longer line
  // comes in parts, each taken as a line of its own.
  constexpr size_t kPartBytes = 3000;
  const std::string& text = *bytes;
  size_t start = 0;
  while (start < text.size()) {
    size_t lineFeed = text.find('\n', start);
    size_t end = lineFeed == std::string::npos ? text.size() : lineFeed + 1;
    if (end - start > kPartBytes) end = start + kPartBytes;
    const bool ended = text[end - 1] == '\n';
    if (!ended && end == text.size()) break;   // an unended last line is not taken
    std::string line = text.substr(start, end - start);
    start = end;
    if (ended) line.pop_back();
    if (ended && !line.empty() && line.back() == '\r') line.pop_back();
    std::string key = common::GetCharField(line, '\t', 0);
    for (auto& k : keys)
      if (key == k.name) *k.value = common::GetCharField(line, '\t', 1);
  }
  return c;
}

}  // namespace common
