#include "convert/builders/series_converter.h"

#include "convert/engine/record_index.h"
#include "convert/engine/record_text.h"

namespace convert {

CSeriesConverter::CSeriesConverter(ConversionState& state, std::string applicationDirectory)
    : state_(state), applicationDirectory_(std::move(applicationDirectory)) {}

std::span<const CSeriesConverter::Builder> CSeriesConverter::BuilderOrder() const {
  // The serial order: 510, 517 and the responsibility collection read the
  // built 200, the collection and 410 the built 225, the name builders the
  // collected lists, and 423 the built name fields, so it runs last.
  static const Builder builders[] = {
      &CSeriesConverter::AdjustLeaderForSeries,           // 1  leader byte 8
      &CSeriesConverter::AddRecordIdentifier,             // 2  001
      &CSeriesConverter::AddVersionIdentifier,            // 3  005
      &CSeriesConverter::AddIsbnFields,                   // 4  010
      &CSeriesConverter::AddIssnField,                    // 5  011
      &CSeriesConverter::AddNationalBibliographyNumber,   // 6  020
      &CSeriesConverter::AddGovernmentPublicationNumber,  // 7  022
      &CSeriesConverter::AddSystemControlNumber,          // 8  035
      &CSeriesConverter::AddGeneralProcessingData,        // 9  100
      &CSeriesConverter::AddLanguageField,                // 10 101
      &CSeriesConverter::AddCountryField,                 // 11 102
      &CSeriesConverter::AddFormOfItem,                   // 12 106
      &CSeriesConverter::AddSerialCodedData,              // 13 110
      &CSeriesConverter::AddTitleField,                   // 14 200
      &CSeriesConverter::AddEditionField,                 // 15 205
      &CSeriesConverter::AddNumberingField,               // 16 207
      &CSeriesConverter::AddPublicationField,             // 17 210
      &CSeriesConverter::AddPhysicalDescription,          // 18 215
      &CSeriesConverter::AddSeriesField,                  // 19 225
      &CSeriesConverter::AddGeneralNotes,                 // 20 300
      &CSeriesConverter::AddContentsNote,                 // 21 327
      &CSeriesConverter::AddSerialLinks,                  // 22 430 ... 520
      &CSeriesConverter::AddUniformTitles,                // 23 500
      &CSeriesConverter::AddOriginalTitle,                // 24 500
      &CSeriesConverter::AddParallelTitle,                // 25 510
      &CSeriesConverter::AddVariantTitles,                // 26 513 ... 530, 300
      &CSeriesConverter::AddOtherTitles,                  // 27 517
      &CSeriesConverter::AddCataloguerTitles,             // 28 540, 541
      &CSeriesConverter::AddSubjectFields,                // 29 6xx
      &CSeriesConverter::AddClassificationFields,         // 30 675 ... 686
      &CSeriesConverter::AddClcNumber,                    // 31 690
      &CSeriesConverter::CollectResponsibilities,         // 32 the lists
      &CSeriesConverter::AddPersonalNameEntries,          // 33 701, 702
      &CSeriesConverter::AddCorporateNameEntries,         // 34 711, 712
      &CSeriesConverter::AddOriginatingSource,            // 35 801
      &CSeriesConverter::AddSeriesLink,                   // 36 410
      &CSeriesConverter::AddIssuedWithLinks,              // 37 423
  };
  return builders;
}

void CSeriesConverter::SetLeader() { state_.outputRecord.assign(kSerialLeader); }

void CSeriesConverter::ConvertRecord() {
  state_.conversionTime.reset();  // read afresh by this conversion
  BuildCountryCodeTable(state_);
  BuildPunctuationGroups(state_);
  state_.conversionWarnings.clear();
  CRecordText text(state_);
  state_.workRecord = text.ReplaceUnicodeEscapes(state_.workRecord);
  SetLeader();
  // The builders only read the work record from here on: it is indexed once.
  IndexScope index(state_);
  // What the builders read from the fixed record serves only this run: what
  // was read before it or is left behind is forgotten.
  struct FixedRecord {
    CSeriesConverter& converter;
    explicit FixedRecord(CSeriesConverter& c) : converter(c) { Set(true); }
    ~FixedRecord() { Set(false); }
    void Set(bool fixed) {
      converter.recordFixed_ = fixed;
      converter.authorGroupsRead_ = false;
      converter.titleGroupParsed_ = false;
    }
  } fixed(*this);
  // A member pointer to a virtual builder calls the override of the object.
  for (Builder build : BuilderOrder()) (this->*build)();
}

namespace {
constexpr std::string_view kAddedNameOpen = "●[";
constexpr std::string_view kAddedNameClose = "]增加责任者";
}  // namespace

std::string AddedNameWarning(std::string_view name) {
  std::string line(kAddedNameOpen);
  line.append(name);
  line.append(kAddedNameClose);
  return line;
}

void AppendAddedNameWarning(std::string& warnings, std::string_view name) {
  warnings.append(kAddedNameOpen).append(name).append(kAddedNameClose).push_back(kESC);
}

}  // namespace convert
