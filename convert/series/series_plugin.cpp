// The serial converter plug-in: Execute/TavrinTransSeries.dll.
#include "convert/builders/series_converter.h"
#include "convert/engine/converter_host.h"
#include "platform/plugin/export.h"

namespace {

// Binds the shared plug-in runner to the serial converter: the argument goes through unchanged,
// and the runner's return value is the plug-in's answer.
std::string ConvertSerial(std::string_view argument) {
  return convert::RunConverterPlugin(argument, convert::BibliographicForm(),
                                     convert::ConverterOf<convert::CSeriesConverter>());
}

}  // namespace

TAVRIN_PLUGIN_EXPORT(TavrinTransSeries, ConvertSerial)
