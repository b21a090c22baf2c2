// Builders whose fields are still to come: each body is removed from here
// when its builder is written in its own file.
#include "convert/series/series_converter.h"

namespace convert {
}  // namespace convert
