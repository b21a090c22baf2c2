// CRecordText: the toolkit every field builder uses. It reads NII record
// texts (items, groups, stretches), builds and reads CNMARC record texts
// (fields and "@" subfields), handles punctuation groups and the character
// tables, and merges linked author data; each of these has its own header
// and source beside this one. It keeps no data of its own: the operations
// work on their arguments and on the conversion state.
//
// Absence: a lookup in an NII text answers kEnd ("_END_"); a lookup in a
// CNMARC text answers the empty text. All texts are GBK; every search for a
// mark matches only where a character begins.
#pragma once

#include "convert/engine/char_tables.h"
#include "convert/engine/conversion_state.h"
#include "convert/engine/marc_text.h"
#include "convert/engine/merge_authors.h"
#include "convert/engine/nii_text.h"
#include "convert/engine/punctuation.h"
#include "convert/engine/record_marks.h"

namespace convert {

class CRecordText : public NiiText,
                    public AuthorDataMerge,
                    public MarcText,
                    public PunctuationText,
                    public CharacterTables {
 public:
  explicit CRecordText(ConversionState& state)
      : NiiText(state),
        AuthorDataMerge(state),
        MarcText(state),
        PunctuationText(state),
        CharacterTables(state) {}
  virtual ~CRecordText() = default;
};

}  // namespace convert
