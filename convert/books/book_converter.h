// CBookConverter: the monograph converter. It is the serial converter with
// the monograph leader, a builder order without the serial-only fields, and
// its own rules for 001, 010, 099, 100, 105, 327, 410, the 500 of an
// original title, the cover title (512), the title statement and the name
// form; every other builder is the serial one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "convert/builders/series_converter.h"

namespace convert {

inline constexpr std::string_view kMonographLeader = "00000nam0 2200000   45  ";

class CBookConverter : public CSeriesConverter {
 public:
  using CSeriesConverter::CSeriesConverter;

  void SetLeader() override;
  std::span<const Builder> BuilderOrder() const override;

  void AddRecordIdentifier() override;       // 001
  void AddIsbnFields() override;             // 010
  void AddCallNumber();                      // 099
  void AddGeneralProcessingData() override;  // 100
  void AddTextualCodedData();                // 105
  void AddContentsNote() override;           // 327
  void AddOriginalTitle() override;          // 500 from <VT> of kind OR
  void AddSeriesLink() override;             // 410

  std::string ParseTitleStatement(std::string_view statement,
                                  std::string_view reading) const override;
  std::string NormalizeNameForm(std::string_view heading) const override;

 protected:
  // The cover title (kind CV) as 512 with its 300 note.
  bool FindExtraVariantKind(std::string_view kind, std::string_view& tag,
                            std::string_view& label) const override;

 private:
  // The statement ParseTitleStatement hands on with its statements of
  // responsibility bracketed.
  mutable std::string adjustedStatement_;
};

// A bracketed statement of responsibility that holds "; " closed after its
// first statement: «[山田太郎著 ; 佐藤花子訳]» becomes «[山田太郎著] ; [佐藤花子訳]».
std::string BracketEachStatement(std::string_view responsibility);

}  // namespace convert
