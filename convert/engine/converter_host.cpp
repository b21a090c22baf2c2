#include "convert/engine/converter_host.h"

#include "common/frames/host_dialog.h"

namespace convert {
namespace {

class CConverterHostDialog : public common::CHostDialog {
 public:
  CConverterHostDialog(std::string_view argument, const ConverterForm& form,
                       const ConvertFunction& convert)
      : common::CHostDialog("CHostDialog"),
        form_(form),
        convert_(convert),
        pieces_(CutConverterArgument(argument)) {}

 protected:
  void StartWork() override {
    ConversionState state;  // fresh for this conversion
    if (form_.buildVariantTable) BuildVariantTable(state);
    Finish(RunConversion(state, pieces_.recordText, pieces_.applicationDirectory, form_, convert_));
  }

 private:
  const ConverterForm& form_;
  const ConvertFunction& convert_;
  // Views into the caller's argument, which outlives the dialog.
  ConverterArgument pieces_;
};

}  // namespace

std::string RunConverterPlugin(std::string_view argument, const ConverterForm& form,
                               const ConvertFunction& convert) {
  // The argument is read in place, not copied into the dialog.
  CConverterHostDialog host(argument, form, convert);
  return host.Run();
}

}  // namespace convert
