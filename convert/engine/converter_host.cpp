/*
 * Runs one conversion inside a host dialog. The argument is stored before Run, because
 * OnInitDialog cuts it into application directory and record text. StartWork then converts that
 * text and passes the result to Finish.
 */
#include "convert/engine/converter_host.h"

#include "common/frames/host_dialog.h"

namespace convert {
namespace {

class CConverterHostDialog : public common::CHostDialog {
 public:
  CConverterHostDialog(const ConverterForm& form, const ConvertFunction& convert)
      : common::CHostDialog("CHostDialog"), form_(form), convert_(convert) {}

 protected:
  bool OnInitDialog() override {
    // Cut before the base class initialises, so both pieces are in place for whatever follows it.
    ConverterArgument pieces = CutConverterArgument(argument);
    applicationDirectory_ = std::move(pieces.applicationDirectory);
    recordText_ = std::move(pieces.recordText);
    return common::CHostDialog::OnInitDialog();
  }

  void StartWork() override {
    ConversionState state;  // fresh for this conversion
    if (form_.buildVariantTable) BuildVariantTable(state);
    Finish(RunConversion(state, recordText_, applicationDirectory_, form_, convert_));
  }

 private:
  // References, not copies: the caller's form and function must outlive the dialog.
  const ConverterForm& form_;
  const ConvertFunction& convert_;
  std::string applicationDirectory_;
  std::string recordText_;
};

}  // namespace

std::string RunConverterPlugin(const std::string& argument, const ConverterForm& form,
                               const ConvertFunction& convert) {
  CConverterHostDialog host(form, convert);
  host.argument = argument;
  return host.Run();
}

}  // namespace convert
