#pragma once

#include "report.h"

#include <windows.h>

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
    unsigned long long bytes = 0;
    double soundingSeconds = 0;      // frames with any non-zero sample
    double dominantHighSeconds = 0;  // sounding stretches where 880 Hz outweighs 440 Hz
    int peak = 0;                    // largest sample magnitude
    double rms = 0;                  // root mean square of the sounding frames' samples
};

// Waits until the sink has stopped writing, then reads the recording.
RecordedSound readRecording(Report& report);

// Reads the recording every half second until it holds what is listened for or
// the time is up; true if it did. The saver's start-up takes longer on a busy
// machine, so scenarios wait for the sound instead of a fixed time.
bool listenFor(bool (*heard)(const RecordedSound&), DWORD timeoutMilliseconds);

inline constexpr DWORD listenMilliseconds = 40000;

inline bool soundedOverTwoSeconds(const RecordedSound& sound) {
    return sound.soundingSeconds > 2.0;
}
