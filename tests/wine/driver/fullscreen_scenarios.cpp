#include "audio_check.h"
#include "debug_log.h"
#include "message_pump.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "screen_image.h"
#include "screen_saver_flag.h"


namespace {

constexpr DWORD saverStyle = WS_POPUP | WS_VISIBLE;
constexpr DWORD flagTimeoutMilliseconds = 15000;
// A poll: generous, since a saver drawing its flight on a busy machine answers slowly.
constexpr DWORD cursorSettleMilliseconds = 30000;
// Where the cursor rests when the saver starts: the system's own first mouse
// message reports this position.
constexpr POINT restingCursor{200, 150};
// Once the devices are set up the soundtrack has started, if it is to.
constexpr DWORD silenceMilliseconds = 3000;

bool waitForFlag(ScreenSaverFlag wanted) {
    return pollUntil([wanted] { return readScreenSaverFlag() == wanted; },
                     flagTimeoutMilliseconds);
}

// Starts "/s" and waits until its devices are set up: the running flag is raised
// after that, and the mouse-move count starts there.
HWND launchSettledSaver(Report& report, ChildProcess& saver) {
    SetCursorPos(restingCursor.x, restingCursor.y);
    HWND window = launchWithWindow(report, saver, "/s");
    if (!window) {
        return nullptr;
    }
    if (!waitForFlag(ScreenSaverFlag::On)) {
        report.note("the screen-saver-running flag never read TRUE; waiting instead");
    }
    // The system reports the resting position once the window is under the
    // cursor, and the saver hides the cursor as it takes that report. Moves
    // posted before it would be taken first, and the late report would count.
    if (!pollUntil([] { return !cursorVisible(); }, cursorSettleMilliseconds)) {
        report.note("the cursor still shows; the system's own mouse report may come late");
    }
    pumpMessagesFor(settleMilliseconds);
    return window;
}

POINT clientPositionOf(HWND window, POINT screenPosition) {
    ScreenToClient(window, &screenPosition);
    return screenPosition;
}

struct EndingInput {
    const char* name;
    void (*deliver)(HWND window);
};

const EndingInput endingInputs[] = {
    {"key", [](HWND window) { postKeyPress(window); }},
    {"lbutton", [](HWND window) { postButtonClick(window, WM_LBUTTONDOWN); }},
    {"rbutton", [](HWND window) { postButtonClick(window, WM_RBUTTONDOWN); }},
    {"mbutton", [](HWND window) { postButtonClick(window, WM_MBUTTONDOWN); }},
    {"deactivate", [](HWND window) { postActivationLoss(window); }},
    {"real-key", [](HWND) { sendRealKeyPress(); }},
    {"real-click", [](HWND) { sendRealClick(); }},
};

const EndingInput* findEndingInput(const ScenarioArguments& arguments) {
    if (arguments.size() != 1) {
        return nullptr;
    }
    for (const EndingInput& input : endingInputs) {
        if (arguments[0] == input.name) {
            return &input;
        }
    }
    return nullptr;
}

}  // namespace

void saverLayout(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchSettledSaver(report, saver);
    if (!window) {
        return;
    }
    const WindowFacts facts = describeWindow(window);
    // A full-screen Direct3D device adds WS_SYSMENU to its window.
    const DWORD style = requestedStyle(facts.style) & ~static_cast<DWORD>(WS_SYSMENU);
    report.expect(style == saverStyle, "style is 0x%08lX (got 0x%08lX)", saverStyle, facts.style);
    report.expect(facts.extendedStyle & WS_EX_TOPMOST, "top-most (extended style 0x%08lX)",
                  facts.extendedStyle);
    const RECT monitor = monitorRectOf(window);
    report.expect(sameRect(facts.windowRect, monitor), "covers the monitor %s (got %s)",
                  describeRect(monitor).c_str(), describeRect(facts.windowRect).c_str());
    report.expect(topLevelSaverWindows(saver.id()).size() == 1,
                  "one saver window for the one monitor");
    report.expect(readScreenSaverFlag() == ScreenSaverFlag::On,
                  "SPI_GETSCREENSAVERRUNNING reads TRUE while it runs");

    // One real move over the window makes the system ask the saver for a cursor.
    SetCursorPos(restingCursor.x + 100, restingCursor.y + 100);
    report.expect(pollUntil([] { return !cursorVisible(); }, cursorSettleMilliseconds),
                  "no cursor shows over the saver");

    postKeyPress(window);
    if (expectExitsWithZero(report, saver, "a key press")) {
        report.expect(readScreenSaverFlag() == ScreenSaverFlag::Off,
                      "SPI_GETSCREENSAVERRUNNING reads FALSE after it ended");
    }
}

void saverEndsOnInput(Report& report, const ScenarioArguments& arguments) {
    const EndingInput* input = findEndingInput(arguments);
    if (!report.expect(input != nullptr, "input kind given (key, lbutton, rbutton, mbutton, "
                                         "deactivate, real-key, real-click)")) {
        return;
    }
    ChildProcess saver;
    HWND window = launchSettledSaver(report, saver);
    if (!window) {
        return;
    }
    input->deliver(window);
    expectExitsWithZero(report, saver, input->name);
}

void saverSixthMoveEnds(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchSettledSaver(report, saver);
    if (!window) {
        return;
    }
    // The hidden cursor shows that the saver has taken the system's own report
    // of where the cursor rests: the first new position. The cursor is read
    // back rather than assumed: on a busy display it can still be where the
    // display started it when the saver's window appears.
    if (!report.expect(!cursorVisible(), "the saver took the system's report of the cursor")) {
        return;
    }
    POINT resting = restingCursor;
    GetCursorPos(&resting);
    const POINT rest = clientPositionOf(window, resting);
    const POINT away{rest.x + 40, rest.y + 30};
    // Our moves go back to the resting position in turn. Posted messages are
    // taken before the system's input, so a report of the resting cursor still
    // on its way would come after some of them: after a move away it is a new
    // position, but then our next move back is not, and the count stays.
    const POINT fourMoves[] = {away, rest, away, rest};
    for (const POINT& position : fourMoves) {
        postMouseMove(window, position);
    }
    for (int repeat = 0; repeat < 4; ++repeat) {
        postMouseMove(window, rest);
    }
    if (!expectStillRunning(report, saver, "five moves to new positions and four repeats")) {
        return;
    }
    postMouseMove(window, away);
    expectExitsWithZero(report, saver, "the sixth move to a new position");
}

void saverSwallowsSystemCommands(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchSettledSaver(report, saver);
    if (!window) {
        return;
    }
    const WPARAM commands[] = {SC_CLOSE, SC_SCREENSAVE, SC_NEXTWINDOW, SC_PREVWINDOW};
    for (WPARAM command : commands) {
        PostMessageA(window, WM_SYSCOMMAND, command, 0);
    }
    expectStillRunning(report, saver, "SC_CLOSE, SC_SCREENSAVE, SC_NEXTWINDOW, SC_PREVWINDOW");
    report.expect(IsWindow(window) && IsWindowVisible(window), "its window is still shown");
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press");
}

void saverPlaysSoundtrack(Report& report, const ScenarioArguments&) {
    if (!writeSoundChoice(report, SoundChoice{true, false, " "})) {
        return;
    }
    ChildProcess saver;
    HWND window = launchSettledSaver(report, saver);
    if (!window) {
        return;
    }
    report.expect(listenFor(soundedOverTwoSeconds, listenMilliseconds),
                  "the full-screen saver played the soundtrack for over 2 s");
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press");
    readRecording(report);
}

namespace {

// The bad soundtrack files a user can pick, as run_scenario.sh makes them.
struct BadFile {
    const char* kind;
    std::string (*path)();
};

const BadFile badFiles[] = {
    {"missing", [] { return testMedia("no-such-song.mp3"); }},
    {"not-audio", [] { return testMedia("not-audio.mp3"); }},
    {"empty", [] { return testMedia("empty.mp3"); }},
    {"directory", [] { return testMedia("a-folder.mp3"); }},
    // Longer than a Windows path, and than the 260 bytes the settings hold.
    {"too-long", [] { return testMedia(std::string(300, 'x') + ".mp3"); }},
};

const BadFile* findBadFile(const ScenarioArguments& arguments) {
    for (const BadFile& file : badFiles) {
        if (arguments.size() == 1 && arguments[0] == file.kind) {
            return &file;
        }
    }
    return nullptr;
}

// Waits for the saver's first frame, within the bound a plain start keeps.
constexpr DWORD firstFrameMilliseconds = 15000;

// The saver started full screen with 8 GB of zeros named .mp3 as its sound;
// null when either step fails.
HWND launchOverHugeFile(Report& report, ChildProcess& saver) {
    if (!writeSoundChoice(report, SoundChoice{false, true, testMedia("eight-gigabytes.mp3")})) {
        return nullptr;
    }
    return launchWithWindow(report, saver, "/s");
}

}  // namespace

void saverSilentOnBadFile(Report& report, const ScenarioArguments& arguments) {
    const BadFile* file = findBadFile(arguments);
    if (!report.expect(file != nullptr, "the bad file is one of missing, not-audio, empty, "
                                        "directory, too-long (got \"%s\")",
                       joinedArguments(arguments).c_str())) {
        return;
    }
    if (!writeSoundChoice(report, SoundChoice{false, true, file->path()})) {
        return;
    }
    ChildProcess saver;
    HWND window = launchSettledSaver(report, saver);
    if (!window) {
        return;
    }
    report.expect(presentsWhileWaiting(silenceMilliseconds), "the saver draws on with a %s file",
                  file->kind);
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press");
    const RecordedSound sound = readRecording(report);
    report.expect(sound.soundingSeconds == 0, "a %s file gives silence", file->kind);
}

// 8 GB of zeros named .mp3: the decoders scan it for many seconds, and all
// the while the flight flies and a key ends the saver as always.
void saverHugeFile(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchOverHugeFile(report, saver);
    if (!window) {
        return;
    }
    report.expect(waitForDebugLogLines(presentTraceMark, 1, firstFrameMilliseconds),
                  "the flight starts within %lu ms while the file is still read",
                  firstFrameMilliseconds);
    RECT area{};
    GetWindowRect(window, &area);
    ScreenImage shown = ScreenImage::capture(area);
    report.expect(pollUntil(
                      [&] {
                          shown = ScreenImage::capture(area);
                          const RECT drawn = shown.nonBlackBounds();
                          return drawn.right > drawn.left;
                      },
                      firstFrameMilliseconds),
                  "the screen shows the flight");
    shown.saveBitmap("huge-file-flight.bmp");
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press while the file is still read");
    const RecordedSound sound = readRecording(report);
    report.expect(sound.soundingSeconds == 0, "a file of zeros gives silence");
}

// The same file with the key pressed once the flight has flown for a while:
// the decoders are then deep in their scan, and the saver still ends at once.
// Its Windows exit code is 0 even when it crashes on its way out, so the
// scenario runs with --no-signal-deaths.
void saverEndsWhileHugeFileIsRead(Report& report, const ScenarioArguments&) {
    // About a second and a half at 60 frames a second; a busy machine draws
    // them later, when the scan is further on still.
    constexpr std::size_t framesBeforeKey = 90;
    constexpr DWORD framesMilliseconds = 60000;
    ChildProcess saver;
    HWND window = launchOverHugeFile(report, saver);
    if (!window) {
        return;
    }
    report.expect(waitForDebugLogLines(presentTraceMark, framesBeforeKey, framesMilliseconds),
                  "the saver presents %u frames while the file is read",
                  static_cast<unsigned>(framesBeforeKey));
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press while the decoders scan the file");
}
