// The coded-data fields 100, 101, 102, 106 and 110.
#include "convert/engine/series/series_converter.h"

namespace convert {

// Each body here is empty, so a call leaves the output record and the other state unchanged.
void CSeriesConverter::AddGeneralProcessingData() {}
void CSeriesConverter::AddLanguageField() {}
void CSeriesConverter::AddCountryField() {}
void CSeriesConverter::AddFormOfItem() {}
void CSeriesConverter::AddSerialCodedData() {}

}  // namespace convert
