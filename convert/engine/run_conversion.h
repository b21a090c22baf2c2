// One conversion from the record text of a plug-in argument to its answer:
// cut off the linked author records, merge their data, run the converter,
// report "_END_" left in the output, and answer. Written once for the three
// converter plug-ins; their differences are the fields of ConverterForm.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "convert/engine/conversion_state.h"

namespace convert {

struct ConverterForm {
  // The record text is a record list: cut at FS, merge author data.
  bool splitLinkedRecords = true;
  // The host builds the variant table before the conversion.
  bool buildVariantTable = true;
  // The "记录中发现_END_" warning is ended by ESC.
  bool endWarningEndsWithEsc = true;
  // Unreadable list files turn the answer into "$QRN$W=" + ListErrors.
  bool answerListErrors = true;
};

// The serial and monograph plug-ins.
inline ConverterForm BibliographicForm() { return {}; }
// The authority plug-in: one record, no variant table, no list errors.
inline ConverterForm AuthorityForm() { return {false, false, false, false}; }

// Makes the converter for one conversion and runs its ConvertRecord. The
// folder is a view into the plug-in argument: the converter's own copy is
// the only one made.
using ConvertFunction = std::function<void(ConversionState&, std::string_view appDir)>;

template <class Converter>
ConvertFunction ConverterOf() {
  return [](ConversionState& state, std::string_view appDir) {
    Converter converter(state, std::string(appDir));
    converter.ConvertRecord();
  };
}

// The two pieces of a converter argument: the application folder before the
// first "◎", the record text everything behind it (so a "◎" inside the
// record does not cut it).
// Both are views into the argument, which must outlast them.
struct ConverterArgument {
  std::string_view applicationDirectory;
  std::string_view recordText;
};
ConverterArgument CutConverterArgument(std::string_view argument);

// Cuts recordText into the work record and the linked author records.
void CutRecordList(ConversionState& state, std::string_view recordText);

// RunConversion on a fresh or prepared state; answers the plug-in answer.
std::string RunConversion(ConversionState& state, std::string_view recordText,
                          std::string_view appDir, const ConverterForm& form,
                          const ConvertFunction& convert);

}  // namespace convert
