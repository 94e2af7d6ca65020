#include "audio_check.h"
#include "message_pump.h"
#include "saver_session.h"
#include "scenarios.h"

namespace {

// A bound: the answer comes as soon as the saver's frame is done.
constexpr DWORD answerMilliseconds = 10000;

// The three-second track's last second is its high tone: heard for more than
// 1.5 s, it has played through a second time.
bool playedThroughTwice(const RecordedSound& sound) { return sound.dominantHighSeconds > 1.5; }

// Runs the windowed saver with the sound chosen until the recording holds what
// is listened for, then closes it.
bool runWindowedUntil(Report& report, const SoundChoice& choice,
                      bool (*heard)(const RecordedSound&), const char* what) {
    if (!writeSoundChoice(report, choice)) {
        return false;
    }
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return false;
    }
    report.expect(listenFor(heard, listenMilliseconds), "within %lu ms %s", listenMilliseconds,
                  what);
    DWORD_PTR answer = 0;
    report.expect(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, answerMilliseconds,
                                      &answer) != 0,
                  "the saver still answers its messages");
    PostMessageA(window, WM_CLOSE, 0, 0);
    return expectExitsWithZero(report, saver, "WM_CLOSE");
}

}  // namespace

void audioDefaultSoundtrack(Report& report, const ScenarioArguments&) {
    if (!runWindowedUntil(report, SoundChoice{true, false, " "}, soundedOverTwoSeconds,
                          "the default soundtrack sounded for over 2 s")) {
        return;
    }
    const RecordedSound sound = readRecording(report);
    report.expect(sound.peak > 3000, "loud enough to be music, not noise (peak %d)", sound.peak);
}

// The test tones are sines at -6 dBFS; the saver plays at -4 dB below that.
constexpr double fullVolumeToneRms = 32767 * 0.5012 / 1.41421356;
constexpr double soundtrackGain = 0.631;  // -4 dB

void expectPlayedAtMinusFourDecibels(Report& report, const RecordedSound& sound) {
    const double expected = fullVolumeToneRms * soundtrackGain;
    report.expect(sound.rms > expected * 0.85 && sound.rms < expected * 1.15,
                  "played at -4 dB: rms %.0f near %.0f (full volume gives %.0f)", sound.rms,
                  expected, fullVolumeToneRms);
}

void audioRestarts(Report& report, const ScenarioArguments&) {
    const SoundChoice choice{false, true, testMedia("three-seconds.mp3")};
    if (!runWindowedUntil(report, choice, playedThroughTwice,
                          "the three-second track played through twice")) {
        return;
    }
    const RecordedSound sound = readRecording(report);
    report.expect(sound.soundingSeconds > 3.0, "the three-second track sounded for over 3 s");
    expectPlayedAtMinusFourDecibels(report, sound);
}

// The path reaches the system in the ANSI code page, where "é" is one byte.
void audioLatin1Name(Report& report, const ScenarioArguments&) {
    report.note("ANSI code page %u", GetACP());
    const SoundChoice choice{false, true, testMedia("chanson-\xE9t\xE9.mp3")};
    if (!runWindowedUntil(report, choice, soundedOverTwoSeconds,
                          "the track with Latin-1 letters in its name sounded for over 2 s")) {
        return;
    }
    expectPlayedAtMinusFourDecibels(report, readRecording(report));
}
