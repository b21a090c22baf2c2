// The entry of a converter plug-in: the hidden host dialog that runs one
// conversion on its modal loop and ends with the answer.
#pragma once

#include <string>
#include <string_view>

#include "convert/engine/run_conversion.h"

namespace convert {

// Cuts the argument (application folder "◎" record text), runs the
// conversion on a fresh state inside the host dialog, answers the plug-in
// answer. The export of each converter plug-in is this call.
std::string RunConverterPlugin(std::string_view argument, const ConverterForm& form,
                               const ConvertFunction& convert);

}  // namespace convert
