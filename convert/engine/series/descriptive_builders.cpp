// The descriptive block: 200, 205, 207, 210, 215 and 225.
#include "convert/engine/series/series_converter.h"

namespace convert {

// No field text is made by these empty bodies; running order is set by the list in Builders(), not
// here.
void CSeriesConverter::AddTitleField() {}
void CSeriesConverter::AddEditionField() {}
void CSeriesConverter::AddNumberingField() {}
void CSeriesConverter::AddPublicationField() {}
void CSeriesConverter::AddPhysicalDescription() {}
void CSeriesConverter::AddSeriesField() {}

}  // namespace convert
