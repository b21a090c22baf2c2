#include "convert/engine/subjects/kept_subject_converter.h"

#include <atomic>

namespace convert {
namespace {

// One converter is kept: conversions on several threads at once make their
// own (a converter handed back while one is kept is dropped).
struct KeptSlot {
  std::atomic<CSubjectConverter*> converter{nullptr};
  ~KeptSlot() { delete converter.load(); }  // when the library is unloaded
};

KeptSlot kept;

}  // namespace

KeptSubjectConverter::KeptSubjectConverter(ConversionState& state,
                                           std::string_view applicationDirectory)
    : converter_(kept.converter.exchange(nullptr)) {
  if (converter_) {
    converter_->Reuse(state);
  } else {
    converter_ = std::make_unique<CSubjectConverter>(state);
  }
  converter_->SetApplicationDirectory(applicationDirectory);
}

KeptSubjectConverter::~KeptSubjectConverter() {
  delete kept.converter.exchange(converter_.release());
}

}  // namespace convert
