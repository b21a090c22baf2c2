// The monograph converter plug-in: Execute/TavrinTransBooks.dll.
#include "convert/books/book_converter.h"
#include "convert/engine/converter_host.h"
#include "platform/plugin/export.h"

namespace {

// The converter type given here selects the monograph's leader, builder order and overrides.
std::string ConvertBook(std::string_view argument) {
  return convert::RunConverterPlugin(argument, convert::BibliographicForm(),
                                     convert::ConverterOf<convert::CBookConverter>());
}

}  // namespace

// ConvertBook is local to this file, so the export must stand here.
TAVRIN_PLUGIN_EXPORT(TavrinTransBooks, ConvertBook)
