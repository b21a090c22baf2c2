// Control ids of the settings dialog and which setting each control carries.
#pragma once

#include <array>
#include <string_view>

namespace system_settings {

inline constexpr int IDC_SAVE = 1001;
inline constexpr int IDC_PAGES = 1002;
inline constexpr int IDT_CHECK_CHANGES = 6006;
inline constexpr int kWatchDelayMs = 100;

// Page 0
inline constexpr int IDC_SIZE_SMALL = 1102, IDC_SIZE_MIDDLE = 1103, IDC_SIZE_LARGE = 1104, IDC_SIZE_HUGE = 1105;
inline constexpr int IDC_KEEP_TERMS = 1108, IDC_KEEP_TERMS_SPIN = 1109;
inline constexpr int IDC_RECORDS = 1111, IDC_RECORDS_SPIN = 1112;
inline constexpr int IDC_LOCATIONS = 1115;
// Page 1
inline constexpr int IDC_TO_DATABASE = 1202, IDC_DATABASE_PATH = 1203, IDC_BROWSE_DATABASE = 1204;
inline constexpr int IDC_TO_ISO = 1205, IDC_BIBLIO_PATH = 1207, IDC_BROWSE_BIBLIO = 1208;
inline constexpr int IDC_AUTHORITY_PATH = 1210, IDC_BROWSE_AUTHORITY = 1211;
// Page 3
inline constexpr int IDC_PROXY_PASSWORD = 1412;
// Page 4
inline constexpr int IDC_CLASS_EDITIONS = 1512;

struct PageRange {
  int first, last;
};
inline constexpr std::array<PageRange, 6> kPages = {{
    {1101, 1115}, {1201, 1211}, {1301, 1310}, {1401, 1412}, {1501, 1521}, {1601, 1617}}};
inline constexpr int kSaveFilesPage = 1;

struct KeyControl {
  std::string_view key;
  int id;
};

// Settings kept as the text of an edit.
inline constexpr std::array<KeyControl, 19> kEdits = {{
    {"SaveDBSsm", 1203}, {"SaveISOsm", 1207}, {"SaveISOgf", 1210}, {"ProxyHost", 1404},
    {"ProxyPort", 1406}, {"ProxyUser", 1410}, {"CtrlTagBK", 1503}, {"CtrlTagSE", 1505},
    {"ClassiTag", 1508}, {"ClasSubTa", 1510}, {"HoldBKTag", 1515}, {"HoldBKSub", 1517},
    {"HoldUnitC", 1519}, {"HoldInitS", 1521}, {"NiiCCNTag", 1604}, {"NiiCCNSub", 1606},
    {"NiiCNDTag", 1610}, {"NiiCNDSub", 1612}, {"LoanUnitC", 1615}}};
// Switches kept as a check box.
inline constexpr std::array<KeyControl, 6> kChecks = {{
    {"ProxUseIS", 1402}, {"ProxUserI", 1408}, {"CtrlTBKIs", 1502},
    {"CtrlTSEIs", 1504}, {"ClasTagIs", 1507}, {"HoldUseIS", 1514}}};
// Coded items kept as a combo's text.
inline constexpr std::array<KeyControl, 6> kCodedCombos = {{
    {"InitDatab", 1302}, {"InitWaysF", 1303}, {"InitWaysA", 1305},
    {"InitWaysB", 1306}, {"InitWaysC", 1307}, {"LoanSelec", 1617}}};
// Texts kept as a combo's text.
inline constexpr std::array<KeyControl, 5> kTextCombos = {{
    {"InitLogiA", 1308}, {"InitLogiB", 1309}, {"InitLogiC", 1310}, {"LocaSelec", 1115}, {"ClasVerSE", 1512}}};
// Lists kept as a combo's items.
inline constexpr std::array<KeyControl, 2> kListCombos = {{{"LocaTotal", 1115}, {"ClasVerTO", 1512}}};

// Numbers kept as the ticked radio of a group: the value is the radio's place.
struct RadioGroup {
  std::string_view key;
  std::array<int, 4> radios;   // 0: no more radios
};
inline constexpr std::array<RadioGroup, 3> kRadioGroups = {{
    {"ScreenSiz", {1102, 1103, 1104, 1105}}, {"SaveValid", {1202, 1205, 0, 0}}, {"NiiCValid", {1602, 1608, 0, 0}}}};

// Numbers kept as the position of a spin control with its buddy edit.
struct SpinSetting {
  std::string_view key;
  int spin, buddy, low, high;
};
inline constexpr std::array<SpinSetting, 2> kSpins = {{
    {"EditKeyNo", IDC_KEEP_TERMS_SPIN, IDC_KEEP_TERMS, 20, 80},
    {"LimiGetNo", IDC_RECORDS_SPIN, IDC_RECORDS, 20, 200}}};

}  // namespace system_settings
