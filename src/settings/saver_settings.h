#pragma once
#include <cstdint>

// The user's choices. Flags hold 0 or 1; readers treat any non-zero value as on.
struct FontColour {
    std::uint8_t red = 0, green = 0, blue = 0;
};

struct SaverSettings {
    static constexpr int pathCapacity = 260;  // bytes, with the terminator
    // What a path that names no file holds, in the record and in the store.
    static constexpr char blankPath[] = " ";

    std::int32_t cameraChoice = 0;  // 0 to 4, the camera flight
    std::uint8_t showFps = 0;
    std::uint8_t showNames = 0;
    std::uint8_t showDust = 0;
    std::uint8_t showPlanetInfo = 0;
    float cameraSpeed = 1.25f;  // factor on the key times, 2.0 (slowest) to 0.75
    std::uint8_t moreAmbient = 0;
    std::uint8_t moreStars = 0;
    std::uint8_t defaultAudioOn = 0;
    std::uint8_t customAudioOn = 0;
    char customAudioPath[pathCapacity] = " ";
    char defaultAudioPath[pathCapacity] = " ";  // one blank: none stored yet
    FontColour fontColour;
    std::uint8_t engineSoundOn = 0;
};
