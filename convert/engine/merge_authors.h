// Merging the linked author records into the work record.
#pragma once

#include "convert/engine/conversion_state.h"

namespace convert {

class AuthorDataMerge {
 public:
  explicit AuthorDataMerge(ConversionState& state) : state_(state) {}

  // Copies TYPE=, PLACE= and DATE= of each linked author record behind the
  // matching AID= item of the work record.
  void MergeAuthorData();

 private:
  ConversionState& state_;
};

}  // namespace convert
