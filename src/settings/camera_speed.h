#pragma once
#include <cmath>

// The six camera speeds by index (the stored "Speed of Camera" and the track-bar
// position): 0 is the slowest, factor 2.0, and each step takes 0.25 off.
namespace cameraSpeed {
constexpr int slowestIndex = 0;
constexpr int fastestIndex = 5;

constexpr float factorAt(int index) { return 2.0f - 0.25f * static_cast<float>(index); }

// The nearest index, for a factor that came from anywhere.
inline int indexOf(float factor) {
    const long index = std::lround((2.0f - factor) / 0.25f);
    if (index < slowestIndex) return slowestIndex;
    if (index > fastestIndex) return fastestIndex;
    return static_cast<int>(index);
}
}  // namespace cameraSpeed
