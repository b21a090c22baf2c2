// The serial converter plug-in: Execute/TavrinTransSeries.dll.
#include "convert/engine/converter_host.h"
#include "convert/series/series_converter.h"
#include "platform/plugin/export.h"

namespace {

// The argument goes to the shared host unread; what is chosen here is the bibliographic form and
// CSeriesConverter as the class to run.
std::string ConvertSerial(const std::string& argument) {
  return convert::RunConverterPlugin(argument, convert::BibliographicForm(),
                                     convert::ConverterOf<convert::CSeriesConverter>());
}

}  // namespace

TAVRIN_PLUGIN_EXPORT(TavrinTransSeries, ConvertSerial)
