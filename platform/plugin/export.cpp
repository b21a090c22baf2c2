#include "platform/plugin/export.h"

#include <cstdlib>
#include <cstring>

namespace plugin {

char* ToCAnswer(const std::string& answer) {
  char* out = static_cast<char*>(std::malloc(answer.size() + 1));
  if (out == nullptr) return nullptr;
  std::memcpy(out, answer.c_str(), answer.size() + 1);
  return out;
}

// The failure mark of common/plugin_result.h, written out: the platform layer
// sits below common/ and links none of it.
char* FailureAnswer(const char* what) {
  return ToCAnswer(std::string("$QRN$W=") + (what ? what : ""));
}

}  // namespace plugin
