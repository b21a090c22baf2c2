// A subject converter for the groups of one record. Making one (its buffers,
// its Config path) and taking it down again costs about as much as a usual
// heading's own steps, so the converter a record used is kept for the next
// one. A converter taken up starts its conversion afresh: list errors go to
// the new state and LoadLists makes a new look at Config/.
#pragma once

#include <memory>
#include <string_view>

#include "convert/engine/conversion_state.h"
#include "convert/engine/subjects/subject_converter.h"

namespace convert {

class KeptSubjectConverter {
 public:
  // The kept converter, or a new one when another conversion holds it.
  KeptSubjectConverter(ConversionState& state, std::string_view applicationDirectory);
  // Hands the converter back to be kept.
  ~KeptSubjectConverter();
  KeptSubjectConverter(const KeptSubjectConverter&) = delete;
  KeptSubjectConverter& operator=(const KeptSubjectConverter&) = delete;

  CSubjectConverter& operator*() { return *converter_; }
  CSubjectConverter* operator->() { return converter_.get(); }

 private:
  std::unique_ptr<CSubjectConverter> converter_;
};

}  // namespace convert
