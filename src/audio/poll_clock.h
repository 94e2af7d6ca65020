#pragma once

// When the soundtrack is next asked whether it has ended: every 1.5 seconds of
// application time, and at once on the first update after a reset, since the
// time seen last then counts from 0.
struct SoundtrackPollClock {
    static constexpr float interval = 1.5f;

    // Double, as the host keeps application time: a float sum would poll in
    // quarter-second steps at hour 1000.
    double lastTime = 0;  // application time seen by the previous update
    float pollClock = 0;  // time gathered since the last poll

    void reset() {
        lastTime = 0;
        pollClock = 0;
    }
    // True when a poll is due; the time gathered then starts again from 0.
    bool advance(double appTime) {
        pollClock += static_cast<float>(appTime - lastTime);
        lastTime = appTime;
        if (pollClock <= interval) return false;
        pollClock = 0;
        return true;
    }
};
