#pragma once
#include <array>
#include <cstdint>

#include "gfx/types.h"
#include "scene/catalogue.h"

// Types out the information lines of the planet the camera passes, then fades
// them out once the camera has left.
struct InfoTicker {
    static constexpr int lineCount = PlanetRecord::infoLineCount;
    static constexpr int lineCapacity = PlanetRecord::infoLineCapacity;
    static constexpr std::int32_t fullIntensity = 200;

    bool enabled = false;
    bool active = false;   // a run (typing, showing or fading) is under way
    bool started = false;  // the run's start time has been taken
    double startTime = 0;
    std::int32_t typedCount = 0;  // compared as unsigned
    std::int32_t intensity = 0;   // 0 to 200, the text alpha
    std::int32_t fadeReference = 9999;
    bool fading = false;
    bool fadeReferencePending = true;
    bool nearBody = false;  // within 8 radii of some body at the last check
    bool newBody = false;   // the last check made a different body (not the Sun) current
    std::int32_t currentBody = 0;
    char lines[lineCount][lineCapacity] = {{" "}, {" "}, {" "}, {" "}, {" "}};

    // Leaves start time, typed count, started and the lines as they are.
    void resetInfoTicker(bool enable);
    // eye is the previous frame's eye position.
    void updateInfoTicker(double appTime, const gfx::Vector3& eye,
                          const std::array<PlanetRecord, body::count>& planets);

private:
    void typingStep(double appTime, const PlanetRecord& record);
    void fillLines(const PlanetRecord& record);
    void fadeStep();
    void resetStep();
    void proximityStep(const gfx::Vector3& eye,
                       const std::array<PlanetRecord, body::count>& planets);
};
