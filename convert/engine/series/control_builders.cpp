// The identifying and number fields: leader byte 8, 001, 005, 010, 011, 020,
// 022, 035 and 801.
#include "convert/engine/series/series_converter.h"

namespace convert {

// These bodies are empty: the leader stays exactly as SetLeader wrote it, no field text is
// inserted from here, and the void results give a caller nothing to check.
void CSeriesConverter::AdjustLeaderForSeries() {}
void CSeriesConverter::AddRecordIdentifier() {}
void CSeriesConverter::AddVersionIdentifier() {}
void CSeriesConverter::AddIsbnFields() {}
void CSeriesConverter::AddIssnField() {}
void CSeriesConverter::AddNationalBibliographyNumber() {}
void CSeriesConverter::AddGovernmentPublicationNumber() {}
void CSeriesConverter::AddSystemControlNumber() {}
void CSeriesConverter::AddOriginatingSource() {}

}  // namespace convert
