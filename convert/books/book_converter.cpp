// The monograph leader and builder order.
#include "convert/books/book_converter.h"

namespace convert {
namespace {

// A monograph builder that the serial converter does not have, in the
// serial converter's builder type (it only runs on a CBookConverter).
CSeriesConverter::Builder Own(void (CBookConverter::*builder)()) {
  return static_cast<CSeriesConverter::Builder>(builder);
}

}  // namespace

void CBookConverter::SetLeader() { state_.outputRecord.assign(kMonographLeader); }

std::span<const CSeriesConverter::Builder> CBookConverter::BuilderOrder() const {
  // The serial order without 011, 207, 110 and the serial links; 099 behind
  // 035 and 105 behind 102. 410 reads the built 225 and 423 the built name
  // fields, so they run last.
  static const Builder builders[] = {
      &CSeriesConverter::AdjustLeaderForSeries,           // 1  leader byte 8
      &CSeriesConverter::AddRecordIdentifier,             // 2  001
      &CSeriesConverter::AddVersionIdentifier,            // 3  005
      &CSeriesConverter::AddIsbnFields,                   // 4  010
      &CSeriesConverter::AddNationalBibliographyNumber,   // 5  020
      &CSeriesConverter::AddGovernmentPublicationNumber,  // 6  022
      &CSeriesConverter::AddSystemControlNumber,          // 7  035
      Own(&CBookConverter::AddCallNumber),                // 8  099
      &CSeriesConverter::AddGeneralProcessingData,        // 9  100
      &CSeriesConverter::AddLanguageField,                // 10 101
      &CSeriesConverter::AddCountryField,                 // 11 102
      Own(&CBookConverter::AddTextualCodedData),          // 12 105
      &CSeriesConverter::AddFormOfItem,                   // 13 106
      &CSeriesConverter::AddTitleField,                   // 14 200
      &CSeriesConverter::AddEditionField,                 // 15 205
      &CSeriesConverter::AddPublicationField,             // 16 210
      &CSeriesConverter::AddPhysicalDescription,          // 17 215
      &CSeriesConverter::AddSeriesField,                  // 18 225
      &CSeriesConverter::AddGeneralNotes,                 // 19 300
      &CSeriesConverter::AddContentsNote,                 // 20 327
      &CSeriesConverter::AddUniformTitles,                // 21 500
      &CSeriesConverter::AddOriginalTitle,                // 22 500
      &CSeriesConverter::AddParallelTitle,                // 23 510
      &CSeriesConverter::AddVariantTitles,                // 24 512 ... 530, 300
      &CSeriesConverter::AddOtherTitles,                  // 25 517
      &CSeriesConverter::AddCataloguerTitles,             // 26 540, 541
      &CSeriesConverter::AddSubjectFields,                // 27 6xx
      &CSeriesConverter::AddClassificationFields,         // 28 675 ... 686
      &CSeriesConverter::AddClcNumber,                    // 29 690
      &CSeriesConverter::CollectResponsibilities,         // 30 the lists
      &CSeriesConverter::AddPersonalNameEntries,          // 31 701, 702
      &CSeriesConverter::AddCorporateNameEntries,         // 32 711, 712
      &CSeriesConverter::AddOriginatingSource,            // 33 801
      &CSeriesConverter::AddSeriesLink,                   // 34 410
      &CSeriesConverter::AddIssuedWithLinks,              // 35 423
  };
  return builders;
}

}  // namespace convert
