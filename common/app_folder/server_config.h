// Tavrin.sys: the server addresses, one "key TAB value" a line.
#pragma once

#include <optional>
#include <string>

namespace common {

struct ServerTriple {
  std::string path, host, port;
};

struct ServerConfig {
  ServerTriple project;      // Vek_Name, Vek_Host, Vek_Port
  std::string projectPage;   // Vek_Page: kept, not used
  ServerTriple niiProduction;  // NiiwName, NiiwHost, NiiwPort
  ServerTriple niiTraining;    // NiitName, NiitHost, NiitPort
  std::string signingKey;    // Vek_Sign: public key that program files must be signed with
};

// Reads <appDir>/Tavrin.sys; nullopt when it is missing. Every line counts
// only with its line end (a last line without one is not taken); a CR before
// the LF is dropped; a line longer than 3000 bytes is ignored; unknown keys
// are ignored and a later line wins.
std::optional<ServerConfig> ReadServerConfig(const std::string& appDir);

}  // namespace common
