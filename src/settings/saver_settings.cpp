#include "settings/saver_settings.h"

#include <cmath>

std::uint32_t cameraSpeeds::indexOf(float factor) {
    const float steps = std::round((2.0f - factor) / 0.25f);
    if (!(steps > 0.0f)) return 0;  // also a factor that is not a number
    return steps >= count - 1 ? count - 1 : static_cast<std::uint32_t>(steps);
}
