// The authority converter plug-in: Execute/TavrinTransAuthor.dll.
#include "convert/authority/authority_converter.h"
#include "convert/engine/converter_host.h"
#include "platform/plugin/export.h"

namespace {

std::string ConvertAuthority(const std::string& argument) {
  convert::ConverterForm form = convert::AuthorityForm();
  // Like every other warning, the "_END_" warning ends with ESC, so the
  // main program shows it as a line of its own.
  form.endWarningEndsWithEsc = true;
  return convert::RunConverterPlugin(argument, form,
                                     convert::ConverterOf<convert::CAuthorityConverter>());
}

}  // namespace

TAVRIN_PLUGIN_EXPORT(TavrinTransAuthor, ConvertAuthority)
