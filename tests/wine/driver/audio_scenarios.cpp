#include "audio_check.h"
#include "message_pump.h"
#include "saver_session.h"
#include "scenarios.h"

namespace {

constexpr DWORD defaultSoundtrackMilliseconds = 6000;
// Long enough for a three-second track to play through twice with the pauses
// of up to 1.5 s before each restart.
constexpr DWORD restartMilliseconds = 10000;
constexpr DWORD badFileMilliseconds = 4000;
constexpr DWORD answerMilliseconds = 2000;

// Runs the windowed saver for a while with the sound chosen, then closes it.
bool runWindowedFor(Report& report, const SoundChoice& choice, DWORD milliseconds) {
    if (!writeSoundChoice(report, choice)) {
        return false;
    }
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return false;
    }
    pumpMessagesFor(milliseconds);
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
    if (!runWindowedFor(report, choice, restartMilliseconds)) {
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
