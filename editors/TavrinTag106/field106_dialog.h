// The field 106 editor: the one coded character of the physical attributes
// of textual material.
#pragma once

#include "editors/coded_field/coded_field_dialog.h"

class CField106Dialog : public editors::CCodedFieldDialog {
 public:
  CField106Dialog();
};
