/*
 * Holds the table of setting keys with their value forms and looks keys up in it. The order of the
 * table is the order of the written lines, because the builders walk AllKeys from front to back;
 * the parser asks FindKey which lines become values.
 */
#include "common/settings/settings_keys.h"

namespace settings {

const std::array<KeyInfo, kKeyCount>& AllKeys() {
  using F = ValueForm;
  // Built on the first call and kept, so the returned reference stays valid. An entry too many
  // does not compile, but one too few leaves a last entry with an empty key, so kKeyCount must
  // change with the table.
  static const std::array<KeyInfo, kKeyCount> keys = {{
      {key::ScreenSiz, F::Number},    {key::EditKeyNo, F::Number},
      {key::LimiGetNo, F::Number},    {key::LocaTotal, F::List},
      {key::LocaSelec, F::Text},      {key::SaveValid, F::Number},
      {key::SaveDBSsm, F::Text},      {key::SaveISOsm, F::Text},
      {key::SaveISOgf, F::Text},      {key::InitDatab, F::CodedItem},
      {key::InitWaysF, F::CodedItem}, {key::InitLogiA, F::Text},
      {key::InitLogiB, F::Text},      {key::InitLogiC, F::Text},
      {key::InitWaysA, F::CodedItem}, {key::InitWaysB, F::CodedItem},
      {key::InitWaysC, F::CodedItem}, {key::ProxUseIS, F::Switch},
      {key::ProxyHost, F::Text},      {key::ProxyPort, F::Text},
      {key::ProxUserI, F::Switch},    {key::ProxyUser, F::Text},
      {key::ProxPassw, F::Protected}, {key::CtrlTBKIs, F::Switch},
      {key::CtrlTagBK, F::Text},      {key::CtrlTSEIs, F::Switch},
      {key::CtrlTagSE, F::Text},      {key::ClasTagIs, F::Switch},
      {key::ClassiTag, F::Text},      {key::ClasSubTa, F::Text},
      {key::ClasVerTO, F::List},      {key::ClasVerSE, F::Text},
      {key::HoldUseIS, F::Switch},    {key::HoldBKTag, F::Text},
      {key::HoldBKSub, F::Text},      {key::HoldUnitC, F::Text},
      {key::HoldInitS, F::Text},      {key::LoanUnitC, F::Text},
      {key::LoanSelec, F::CodedItem}, {key::NiiCValid, F::Number},
      {key::NiiCCNTag, F::Text},      {key::NiiCCNSub, F::Text},
      {key::NiiCNDTag, F::Text},      {key::NiiCNDSub, F::Text},
  }};
  return keys;
}

std::optional<KeyInfo> FindKey(std::string_view key) {
  // The match is exact, case and length included.
  for (const KeyInfo& info : AllKeys())
    if (info.key == key) return info;
  return std::nullopt;
}

}  // namespace settings
