// The field 105 editor: the coded data for textual material (monographs),
// seven elements picked from their codes.
#pragma once

#include "editors/coded_field/coded_field_dialog.h"

class CField105Dialog : public editors::CCodedFieldDialog {
 public:
  CField105Dialog();
};
