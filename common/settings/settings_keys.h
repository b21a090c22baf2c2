// The keys of Control/System.txt, in the order the settings dialog writes
// them, each with the form its value takes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace settings {

enum class ValueForm {
  Number,      // "%d", read with atoi
  Switch,      // "TRUE" or "FALSE"
  List,        // items joined by "/"
  CodedItem,   // combo text with its blank run stored as one "#"
  Text,        // one line, as typed
  Protected,   // sealed with the installation key
};

struct KeyInfo {
  std::string_view key;   // exactly nine characters
  ValueForm form;
};

inline constexpr size_t kKeyLength = 9;
inline constexpr size_t kKeyCount = 44;

// The 44 keys in writing order.
const std::array<KeyInfo, kKeyCount>& AllKeys();
// The key's entry, or nullopt for a text that is no key.
std::optional<KeyInfo> FindKey(std::string_view key);

// Names of the keys, so readers never spell them twice.
namespace key {
inline constexpr std::string_view ScreenSiz = "ScreenSiz";
inline constexpr std::string_view EditKeyNo = "EditKeyNo";
inline constexpr std::string_view LimiGetNo = "LimiGetNo";
inline constexpr std::string_view LocaTotal = "LocaTotal";
inline constexpr std::string_view LocaSelec = "LocaSelec";
inline constexpr std::string_view SaveValid = "SaveValid";
inline constexpr std::string_view SaveDBSsm = "SaveDBSsm";
inline constexpr std::string_view SaveISOsm = "SaveISOsm";
inline constexpr std::string_view SaveISOgf = "SaveISOgf";
inline constexpr std::string_view InitDatab = "InitDatab";
inline constexpr std::string_view InitWaysF = "InitWaysF";
inline constexpr std::string_view InitLogiA = "InitLogiA";
inline constexpr std::string_view InitLogiB = "InitLogiB";
inline constexpr std::string_view InitLogiC = "InitLogiC";
inline constexpr std::string_view InitWaysA = "InitWaysA";
inline constexpr std::string_view InitWaysB = "InitWaysB";
inline constexpr std::string_view InitWaysC = "InitWaysC";
inline constexpr std::string_view ProxUseIS = "ProxUseIS";
inline constexpr std::string_view ProxyHost = "ProxyHost";
inline constexpr std::string_view ProxyPort = "ProxyPort";
inline constexpr std::string_view ProxUserI = "ProxUserI";
inline constexpr std::string_view ProxyUser = "ProxyUser";
inline constexpr std::string_view ProxPassw = "ProxPassw";
inline constexpr std::string_view CtrlTBKIs = "CtrlTBKIs";
inline constexpr std::string_view CtrlTagBK = "CtrlTagBK";
inline constexpr std::string_view CtrlTSEIs = "CtrlTSEIs";
inline constexpr std::string_view CtrlTagSE = "CtrlTagSE";
inline constexpr std::string_view ClasTagIs = "ClasTagIs";
inline constexpr std::string_view ClassiTag = "ClassiTag";
inline constexpr std::string_view ClasSubTa = "ClasSubTa";
inline constexpr std::string_view ClasVerTO = "ClasVerTO";
inline constexpr std::string_view ClasVerSE = "ClasVerSE";
inline constexpr std::string_view HoldUseIS = "HoldUseIS";
inline constexpr std::string_view HoldBKTag = "HoldBKTag";
inline constexpr std::string_view HoldBKSub = "HoldBKSub";
inline constexpr std::string_view HoldUnitC = "HoldUnitC";
inline constexpr std::string_view HoldInitS = "HoldInitS";
inline constexpr std::string_view LoanUnitC = "LoanUnitC";
inline constexpr std::string_view LoanSelec = "LoanSelec";
inline constexpr std::string_view NiiCValid = "NiiCValid";
inline constexpr std::string_view NiiCCNTag = "NiiCCNTag";
inline constexpr std::string_view NiiCCNSub = "NiiCCNSub";
inline constexpr std::string_view NiiCNDTag = "NiiCNDTag";
inline constexpr std::string_view NiiCNDSub = "NiiCNDSub";
}  // namespace key

}  // namespace settings
