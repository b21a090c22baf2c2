// The authority converter plug-in: Execute/TavrinTransAuthor.dll.
#include "convert/authority/authority_converter.h"
#include "convert/engine/converter_host.h"
#include "platform/plugin/export.h"

namespace {

// Binds CAuthorityConverter and AuthorityForm to the shared RunConverterPlugin, whose answer goes
// back unchanged; the export line below makes this function the plug-in's entry.
std::string ConvertAuthority(std::string_view argument) {
  return convert::RunConverterPlugin(argument, convert::AuthorityForm(),
                                     convert::ConverterOf<convert::CAuthorityConverter>());
}

}  // namespace

TAVRIN_PLUGIN_EXPORT(TavrinTransAuthor, ConvertAuthority)
