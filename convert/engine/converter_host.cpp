#include "convert/engine/converter_host.h"

#include "common/frames/host_dialog.h"

namespace convert {
namespace {

class CConverterHostDialog : public common::CHostDialog {
 public:
  CConverterHostDialog(std::string_view argument, const ConverterForm& form,
                       const ConvertFunction& convert)
      : common::CHostDialog("CHostDialog"), argument_(argument), form_(form), convert_(convert) {}

 protected:
  bool OnInitDialog() override {
    // Both pieces stay in the argument.
    pieces_ = CutConverterArgument(argument_);
    return common::CHostDialog::OnInitDialog();
  }

  void StartWork() override {
    ConversionState state;  // fresh for this conversion
    if (form_.buildVariantTable) BuildVariantTable(state);
    Finish(RunConversion(state, pieces_.recordText, pieces_.applicationDirectory, form_, convert_));
  }

 private:
  std::string_view argument_;  // the caller's, which outlives the dialog
  const ConverterForm& form_;
  const ConvertFunction& convert_;
  ConverterArgument pieces_;  // views into argument_
};

}  // namespace

std::string RunConverterPlugin(std::string_view argument, const ConverterForm& form,
                               const ConvertFunction& convert) {
  // The argument is read in place, not copied into the dialog.
  CConverterHostDialog host(argument, form, convert);
  return host.Run();
}

}  // namespace convert
