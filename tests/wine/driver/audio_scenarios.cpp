#include "audio_check.h"
#include "message_pump.h"
#include "saver_session.h"
#include "scenarios.h"

#include <functional>

namespace {

constexpr DWORD defaultSoundtrackMilliseconds = 6000;
// A three-second track plays through twice, with the pauses of up to 1.5 s
// before each restart, in about 10 s; a busy machine may take longer, so the
// recording is watched until it has both passes.
constexpr DWORD restartBoundMilliseconds = 40000;
constexpr DWORD badFileMilliseconds = 4000;
// A bound: the answer comes as soon as the saver's frame is done.
constexpr DWORD answerMilliseconds = 10000;

bool playedTwice(const RecordedSound& sound) {
    return sound.soundingSeconds > 3.0 && sound.dominantHighSeconds > 1.5;
}

// Runs the windowed saver with the sound chosen for a while, or until `heard`
// holds when one is given, then closes it.
bool runWindowedFor(Report& report, const SoundChoice& choice, DWORD milliseconds,
                    const std::function<bool()>& heard = {}) {
    if (!writeSoundChoice(report, choice)) {
        return false;
    }
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return false;
    }
    if (heard) {
        pollUntil(heard, milliseconds);
    } else {
        pumpMessagesFor(milliseconds);
    }
    DWORD_PTR answer = 0;
    report.expect(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, answerMilliseconds,
                                      &answer) != 0,
                  "the saver still answers its messages after %lu ms", milliseconds);
    PostMessageA(window, WM_CLOSE, 0, 0);
    return expectExitsWithZero(report, saver, "WM_CLOSE");
}

}  // namespace

void audioDefaultSoundtrack(Report& report, const ScenarioArguments&) {
    if (!runWindowedFor(report, SoundChoice{true, false, " "}, defaultSoundtrackMilliseconds)) {
        return;
    }
    const RecordedSound sound = readRecording(report);
    report.expect(sound.soundingSeconds > 2.0, "the default soundtrack sounded for over 2 s");
    report.expect(sound.peak > 3000, "and loud enough to be music, not noise (peak %d)",
                  sound.peak);
}

void audioRestarts(Report& report, const ScenarioArguments&) {
    const SoundChoice choice{false, true, testMedia("three-seconds.mp3")};
    if (!runWindowedFor(report, choice, restartBoundMilliseconds,
                        [] { return playedTwice(recordingSoFar()); })) {
        return;
    }
    const RecordedSound sound = readRecording(report);
    report.expect(sound.soundingSeconds > 3.0, "the three-second track sounded for over 3 s");
    // Its last second is the high tone: twice heard means it played through again.
    report.expect(sound.dominantHighSeconds > 1.5,
                  "the track's last second was heard in two passes (%.2f s at 880 Hz)",
                  sound.dominantHighSeconds);
}

void audioBadFile(Report& report, const ScenarioArguments& arguments) {
    const std::string kind = arguments.empty() ? "" : arguments[0];
    const std::string file = kind == "not-audio" ? "not-audio.mp3" : "no-such-song.mp3";
    if (!report.expect(kind == "missing" || kind == "not-audio",
                       "the bad file is \"missing\" or \"not-audio\" (got \"%s\")",
                       kind.c_str())) {
        return;
    }
    if (!runWindowedFor(report, SoundChoice{false, true, testMedia(file)}, badFileMilliseconds)) {
        return;
    }
    const RecordedSound sound = readRecording(report);
    report.expect(sound.soundingSeconds == 0, "a %s file gives silence", kind.c_str());
}
