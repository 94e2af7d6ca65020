#pragma once
#include <cmath>
#include <limits>

// Orders distances largest first. A NaN distance counts as the smallest so that
// the order stays a strict weak order whatever the eye position holds.
inline bool fartherThan(float a, float b) {
    const float lowest = -std::numeric_limits<float>::infinity();
    return (std::isnan(a) ? lowest : a) > (std::isnan(b) ? lowest : b);
}
