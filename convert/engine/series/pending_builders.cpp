// Builders whose fields are still to come: each body is removed from here
// when its builder is written in its own file.
#include "convert/engine/series/series_converter.h"

namespace convert {

// Notes and links.
void CSeriesConverter::AddGeneralNotes() {}
void CSeriesConverter::AddContentsNote() {}
void CSeriesConverter::AddSerialLinks() {}
// Related titles.
void CSeriesConverter::AddUniformTitles() {}
void CSeriesConverter::AddOriginalTitle() {}
void CSeriesConverter::AddParallelTitle() {}
void CSeriesConverter::AddVariantTitles() {}
void CSeriesConverter::AddOtherTitles() {}
void CSeriesConverter::AddCataloguerTitles() {}
// Subjects and classification.
void CSeriesConverter::AddSubjectFields() {}
void CSeriesConverter::AddClassificationFields() {}
void CSeriesConverter::AddClcNumber() {}
// Names.
void CSeriesConverter::CollectResponsibilities() {}
void CSeriesConverter::AddPersonalNameEntries() {}
void CSeriesConverter::AddCorporateNameEntries() {}
std::string CSeriesConverter::NormalizeNameForm(std::string_view heading) const {
  return std::string(heading);
}
// Links that read built fields.
void CSeriesConverter::AddSeriesLink() {}
void CSeriesConverter::AddIssuedWithLinks() {}

}  // namespace convert
