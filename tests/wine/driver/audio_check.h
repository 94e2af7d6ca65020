#pragma once

#include "report.h"

#include <string>

// The audio side of a scenario run with run_scenario.sh --audio-sink: the
// saver's sound choice in the registry, and what the sink recorded.

// The values of the settings key that choose the sound. "Camera Settings" is
// written too, or the saver would take the key for a first run and store its
// defaults over these.
struct SoundChoice {
    bool defaultAudio = false;
    bool customAudio = false;
    std::string customPath = " ";
};

bool writeSoundChoice(Report& report, const SoundChoice& choice);

// A file of the test media made by run_scenario.sh, as a Windows path.
std::string testMedia(const std::string& fileName);

// The recording so far: raw 16-bit stereo at 44.1 kHz, with stretches of
// silence between the sound, since the sink has no clock of its own.
struct RecordedSound {
    bool found = false;
    double soundingSeconds = 0;      // frames with any non-zero sample
    double dominantHighSeconds = 0;  // sounding stretches where 880 Hz outweighs 440 Hz
    int peak = 0;                    // largest sample magnitude
};

// Waits until the sink has stopped writing, then reads the recording.
RecordedSound readRecording(Report& report);
