// Control ids of the search-expression dialog, named by role.
#pragma once

namespace keygbk {

inline constexpr int IDC_DATABASE = 1001;
inline constexpr int IDC_KEY1 = 1002;
inline constexpr int IDC_TERM1 = 1003;
inline constexpr int IDC_HISTORY = 1004;   // first terms used before
inline constexpr int IDC_SEPARATOR = 1005;
inline constexpr int IDC_LOGIC2 = 1006;    // operator before term 2
inline constexpr int IDC_LOGIC3 = 1007;
inline constexpr int IDC_LOGIC4 = 1008;
inline constexpr int IDC_KEY2 = 1009;
inline constexpr int IDC_KEY3 = 1010;
inline constexpr int IDC_KEY4 = 1011;
inline constexpr int IDC_TERM2 = 1012;
inline constexpr int IDC_TERM3 = 1013;
inline constexpr int IDC_TERM4 = 1014;

inline constexpr int kTermIds[4] = {IDC_TERM1, IDC_TERM2, IDC_TERM3, IDC_TERM4};
inline constexpr int kKeyIds[4] = {IDC_KEY1, IDC_KEY2, IDC_KEY3, IDC_KEY4};
inline constexpr int kLogicIds[3] = {IDC_LOGIC2, IDC_LOGIC3, IDC_LOGIC4};

// Term 1 holds at most this many bytes.
inline constexpr int kTerm1Limit = 50;

}  // namespace keygbk
