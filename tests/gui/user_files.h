// The local user file User/User<vekid>.txt that the account, message and
// address-book dialogs list, with the fields they show.
#pragma once

#include <string>
#include <vector>

#include "common/pieces.h"
#include "common/two_letter.h"
#include "common/user_rows.h"
#include "tests/support/temp_app_dir.h"

namespace gui_test {

inline void WriteUserFile(const testing_support::TempAppDir& app, const std::string& vekid, const std::string& name,
                          const std::string& unit, char userType = 'C') {
  std::vector<std::string> f(common::kRowFieldCount);
  f[common::kRowUserFlags] = std::string(1, userType) + "PYYYYYYYYYYN";
  f[common::kRowDisplayName] = name;
  f[common::kRowUnitFullName] = unit;
  f[common::kRowAddress] = "北京";
  f[common::kRowTelephone] = "010-" + vekid;
  f[common::kRowEmail] = vekid + "@example.org";
  f[common::kRowVekid] = vekid;
  app.Write("User/User" + vekid + ".txt", common::EncodeTwoLetter(common::JoinPieces(f, common::kColumnSep)) + "\n");
}

}  // namespace gui_test
