// The field 110 editor: the coded data for serials, nine elements picked
// from their codes.
#pragma once

#include "editors/coded_field/coded_field_dialog.h"

class CField110Dialog : public editors::CCodedFieldDialog {
 public:
  CField110Dialog();
};
