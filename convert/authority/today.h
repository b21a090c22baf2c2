// Today's date for the 100 and 801 fields, as "%Y%m%d".
#pragma once

#include <string>
#include <string_view>

namespace convert::authority {

std::string TodayYmd();

// Tests fix the date with this; an empty text goes back to the real clock.
void SetTodayForTesting(std::string_view ymd);

}  // namespace convert::authority
