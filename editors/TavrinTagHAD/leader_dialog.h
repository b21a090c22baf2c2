// The record label editor: six one-character positions of the 24-character
// label, each picked from its codes.
#pragma once

#include "editors/coded_field/coded_field_dialog.h"

class CLeaderDialog : public editors::CCodedFieldDialog {
 public:
  CLeaderDialog();
};
