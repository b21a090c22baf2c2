// The settings of Control/System.txt that the main program works with, as
// it takes them when the workspace is entered.
#pragma once

#include <string>
#include <vector>

namespace workstation {

struct WorkspaceSettings {
  int screenSize = 0;           // ScreenSiz, 0-3
  int niiCValid = 0;            // 1: the NII class combo 1016 and its label
  bool holdUseIS = false;
  std::string holdUnitC, holdBKTag, holdInitS;
  std::string locaSelec, locaTotal;
  bool clasTagIs = false;       // the class-number controls 1012-1014
  std::string classiTag, clasSubTa;
  std::vector<std::string> editions;   // ClasVerTO: the items of combo 1014
  std::string clasVerSE;               // the class edition in use
  std::string loanUnitC;
  std::string loanSelec;        // each "#" already a run of 10 blanks
  std::string niiCNDTag, niiCNDSub;
  std::string saveValid, saveDBSsm, saveISOsm, saveISOgf;

  std::string ClassLabel() const { return classiTag + "  " + clasSubTa; }
  std::string LoanLabel() const { return "920  @a" + loanUnitC + "@z"; }
};

}  // namespace workstation
