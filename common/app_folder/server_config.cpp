/*
 * Reads the server file whole and sorts its lines into the configuration through a table of key
 * names and target strings. A key that does not occur leaves its string empty, so a result does
 * not mean that every address is set.
 */
#include "common/app_folder/server_config.h"

#include "common/pieces.h"
#include "platform/fs/fs.h"

namespace common {

std::optional<ServerConfig> ReadServerConfig(const std::string& appDir) {
  auto bytes = fs::ReadFile(fs::Join(appDir, "Tavrin.sys"));
  if (!bytes) return std::nullopt;
  ServerConfig c;
  // The pointers lead into c, so the table is of use only while c lives here.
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
  size_t start = 0;
  for (;;) {
    size_t end = bytes->find('\n', start);
    if (end == std::string::npos) break;   // an unended last line is not taken
    std::string line = bytes->substr(start, end - start);
    start = end + 1;
    // start has already moved on, so skipping cannot loop on the same line. A CR still counts
    // towards the 3000 bytes.
    if (line.size() > 3000) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string key = common::GetCharField(line, '\t', 0);
    for (auto& k : keys)
      if (key == k.name) *k.value = common::GetCharField(line, '\t', 1);
  }
  return c;
}

}  // namespace common
