/*
 * Plants an application's sound settings and then judges what was played by measuring the file an
 * audio sink records. The recording's path comes from the environment, and its content is read as
 * raw interleaved 16-bit stereo at 44100 Hz. One route waits for the file to stop growing and
 * measures it once; the other measures it repeatedly until a caller's test is met or time runs
 * out. Both pump window messages while they wait.
 */
#include "audio_check.h"

#include "message_pump.h"
#include "settings_registry.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double sampleRate = 44100.0;
constexpr double pi = 3.14159265358979323846;
constexpr std::size_t blockFrames = 2048;  // about 46 ms
constexpr DWORD settleMilliseconds = 600;
// Ten rounds of 600 ms limit the wait to about 6 seconds.
constexpr int settleRounds = 10;
constexpr DWORD listenStepMilliseconds = 500;

std::string environment(const char* name) {
    // getenv returns null for an unset variable, and building a std::string from null is
    // undefined, so unset reads as empty.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string recordingPath() { return environment("ORBIVANE_AUDIO_RECORDING"); }

long long fileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        return -1;
    }
    // The size comes in two 32-bit halves; widening the high one before the shift keeps files of 4
    // GB and more correct.
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The sink writes in bursts: the recording is complete once its size holds still.
void waitUntilSettled(const std::string& path) {
    long long last = fileSize(path);
    for (int round = 0; round < settleRounds; ++round) {
        pumpMessagesFor(settleMilliseconds);
        const long long now = fileSize(path);
        if (now == last) {
            return;
        }
        last = now;
    }
}

std::vector<std::int16_t> readSamples(const std::string& path) {
    std::vector<std::int16_t> samples;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return samples;
    }
    std::int16_t buffer[8192];
    std::size_t read = 0;
    // fread counts whole samples, so an odd last byte is dropped.
    while ((read = std::fread(buffer, sizeof buffer[0], 8192, file)) > 0) {
        samples.insert(samples.end(), buffer, buffer + read);
    }
    std::fclose(file);
    return samples;
}

// Power of one frequency in a block of mono samples (Goertzel).
double powerAt(const std::vector<double>& block, double hz) {
    const double coefficient = 2.0 * std::cos(2.0 * pi * hz / sampleRate);
    double previous = 0;
    double beforePrevious = 0;
    for (double sample : block) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious -
           coefficient * previous * beforePrevious;
}

}  // namespace

bool writeSoundChoice(Report& report, const SoundChoice& choice) {
    // The chain stops at the first setting that fails, leaving the later ones as they were.
    const bool written = plantSettingsNumber("Camera Settings", 0) &&
                         plantSettingsNumber("Engine", 0) &&
                         plantSettingsNumber("Audio", choice.defaultAudio ? 1 : 0) &&
                         plantSettingsNumber("Custom Audio", choice.customAudio ? 1 : 0) &&
                         plantSettingsText("Audio Path", choice.customPath);
    return report.expect(written, "wrote the sound choice: Audio %d, Custom Audio %d, \"%s\"",
                         choice.defaultAudio, choice.customAudio, choice.customPath.c_str());
}

std::string testMedia(const std::string& fileName) {
    return environment("ORBIVANE_AUDIO_MEDIA") + "\\" + fileName;
}

namespace {

RecordedSound analyse(const std::string& path) {
    RecordedSound sound;
    const std::vector<std::int16_t> samples = readSamples(path);
    sound.bytes = samples.size() * sizeof(std::int16_t);
    std::vector<double> block;
    std::size_t soundingFrames = 0;
    std::size_t highFrames = 0;
    double sumOfSquares = 0;
    // Testing frame + 1 skips an unpaired last sample and avoids the wrap that size() - 1 would
    // suffer on an empty recording.
    for (std::size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
        const int left = samples[frame];
        const int right = samples[frame + 1];
        sound.peak = std::max({sound.peak, std::abs(left), std::abs(right)});
        // Silent frames are left out, so a block joins the sounding frames on either side of a
        // pause.
        if (left == 0 && right == 0) {
            continue;
        }
        ++soundingFrames;
        sumOfSquares += static_cast<double>(left) * left + static_cast<double>(right) * right;
        block.push_back((left + right) / 2.0);
        if (block.size() == blockFrames) {
            // Four times the power is twice the amplitude. A last block shorter than 2048 frames
            // is never judged, so the high time grows in steps of 46 ms.
            if (powerAt(block, 880) > 4 * powerAt(block, 440)) highFrames += blockFrames;
            block.clear();
        }
    }
    sound.soundingSeconds = static_cast<double>(soundingFrames) / sampleRate;
    sound.dominantHighSeconds = static_cast<double>(highFrames) / sampleRate;
    // Each frame adds two squares, hence the 2: a steady 3 and 4 give the root of 25 / 2, about
    // 3.54.
    if (soundingFrames > 0) sound.rms = std::sqrt(sumOfSquares / (2.0 * soundingFrames));
    return sound;
}

}  // namespace

RecordedSound readRecording(Report& report) {
    const std::string path = recordingPath();
    if (!report.expect(!path.empty(), "the scenario runs with an audio sink")) {
        return RecordedSound{};
    }
    waitUntilSettled(path);
    const RecordedSound sound = analyse(path);
    report.note("recording: %lu bytes, %.2f s sounding, %.2f s at 880 Hz, peak %d, rms %.0f",
                static_cast<unsigned long>(sound.bytes), sound.soundingSeconds,
                sound.dominantHighSeconds, sound.peak, sound.rms);
    return sound;
}

bool listenFor(bool (*heard)(const RecordedSound&), DWORD timeoutMilliseconds) {
    const std::string path = recordingPath();
    // Time counts in whole steps: 1200 ms means three rounds, and 0 returns false at once. Each
    // round measures the recording from its beginning, so heard sees totals so far.
    for (DWORD waited = 0; waited < timeoutMilliseconds; waited += listenStepMilliseconds) {
        pumpMessagesFor(listenStepMilliseconds);
        if (!path.empty() && heard(analyse(path))) {
            return true;
        }
    }
    return false;
}
