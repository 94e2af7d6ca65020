/*
 * Checks how command-line options become the saver's settings record. Most tests go through
 * runWith, which parses one command line into an OptionStore, reads the store back with
 * readStoredSettings and loadUserSettings, and returns the resulting record together with the text
 * that parsing wrote to its error stream. A table of command lines covers clamping, repeated
 * options, unknown options and bad values. The last test works on the store directly, to show that
 * it can be read but not changed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "settings/option_store.h"
#include "settings/settings_key.h"
#include "settings/stored_settings.h"

namespace {

constexpr const char* keyPath = settingsKey::path;
// Given to each OptionStore as the default audio path. One expected error text below spells this
// path out in full, so the two must change together.
constexpr const char* soundtrack = "/usr/share/orbivane/orbivane-soundtrack.mp3";

// Fills the per-screen part of a SettingsPlace with two empty passes, so reading and storing in
// these tests involve only the shared record and the desktop flag.
class NoScreens : public ScreenSettingsPass {
public:
    void readFromKey(SettingsStore&, StoreKey) override {}
    void writeToKey(SettingsStore&, StoreKey) override {}
};

// The record as the hack's start-up leaves it for a command line, and what the
// options said on stderr.
struct OptionRun {
    SaverSettings record;
    // Kept beside the record because SettingsFields takes the flag as a separate field.
    bool desktopMode = false;
    // The result of readStoredSettings, taken before loadUserSettings runs.
    bool found = false;
    // Line ends are kept, so a test can tell one message from several.
    std::string errors;
};

// The arguments come by value, so the program path can be put in front without changing the
// caller's table.
OptionRun runWith(std::vector<const char*> arguments, bool preview = false) {
    arguments.insert(arguments.begin(), "/usr/libexec/xscreensaver/orbivane");
    OptionStore options(soundtrack);
    // parse writes to a FILE*, so its messages are caught in a temporary file, which disappears
    // when it is closed.
    std::FILE* errors = std::tmpfile();
    options.parse(static_cast<int>(arguments.size()), arguments.data(), errors);
    OptionRun run;
    NoScreens screens;
    const SettingsPlace place{options, keyPath, screens};
    // Both calls fill the same record, so the tests see the values as loadUserSettings leaves
    // them; only this first result is kept in found.
    run.found = readStoredSettings(place, SettingsFields{run.record, run.desktopMode});
    loadUserSettings(place, SettingsFields{run.record, run.desktopMode}, preview);
    // A stream that was just written must be repositioned before it is read, and reading has to
    // start at the first message.
    std::rewind(errors);
    // A message longer than 511 characters arrives in several pieces, which the loop joins again.
    char line[512];
    while (std::fgets(line, sizeof line, errors)) run.errors += line;
    std::fclose(errors);
    return run;
}

TEST(OptionStore, OptionNamesFollowTheRegistryNames) {
    // The order is that of settingForm::rows. With an added row the array ends in a null pointer
    // and the comparison fails; with a row fewer it no longer compiles.
    const char* expected[OptionStore::rowCount] = {
        "default-audio", "camera-settings", "names", "fps", "engine", "ambient",
        "dust", "planet-info", "stars", "desktop", "audio", "custom-audio",
        "red-val", "green-val", "blue-val", "audio-path", "speed-of-camera"};
    for (std::size_t row = 0; row < OptionStore::rowCount; ++row) {
        char name[settingOption::nameCapacity];
        settingOption::nameOf(settingForm::rows[row].name, name);
        EXPECT_STREQ(name, expected[row]) << settingForm::rows[row].name;
    }
}

TEST(OptionStore, WithoutOptionsTheFirstRunDefaultsAndTheInstalledSoundtrack) {
    const OptionRun run = runWith({});
    EXPECT_TRUE(run.found) << "the options always make a complete key";
    EXPECT_EQ(run.errors, "");
    const SaverSettings& r = run.record;
    EXPECT_STREQ(r.defaultAudioPath, soundtrack);
    EXPECT_EQ(r.cameraChoice, 1);
    EXPECT_EQ(r.showNames, 1);
    EXPECT_EQ(r.showFps, 0);
    EXPECT_EQ(r.engineSoundOn, 0);
    EXPECT_EQ(r.moreAmbient, 0);
    EXPECT_EQ(r.showDust, 1);
    EXPECT_EQ(r.showPlanetInfo, 1);
    EXPECT_EQ(r.moreStars, 1);
    EXPECT_FALSE(run.desktopMode);
    EXPECT_EQ(r.defaultAudioOn, 1);
    EXPECT_EQ(r.customAudioOn, 0);
    EXPECT_EQ(r.fontColour.red, 255);
    EXPECT_EQ(r.fontColour.green, 255);
    EXPECT_EQ(r.fontColour.blue, 0);
    // No custom file is a single space, not an empty string; a path that is too long falls back to
    // the same value.
    EXPECT_STREQ(r.customAudioPath, " ");
    // The record holds a converted speed, not the option's number: the default setting 3 becomes
    // 1.25, while 0 becomes 2.0 and 6 becomes 0.75. These fractions are exact in binary, so == is
    // enough.
    EXPECT_EQ(r.cameraSpeed, 1.25f);
}

// One command line and what it leaves in the record; `error` is a piece of
// the one line expected on stderr, or empty for none.
struct OptionCase {
    // The pointers are not owned; what they point to must live as long as the table.
    std::vector<const char*> arguments;
    std::function<bool(const OptionRun&)> holds;
    const char* error;
};

// The longest path that fits, as one place goes to the terminator; the next string is one too
// long. Both must stand above optionCases, which takes their c_str() while it is being
// initialised, and objects in one file are initialised in the order they are defined.
const std::string longPath(SaverSettings::pathCapacity - 1, 'p');
const std::string tooLongPath(SaverSettings::pathCapacity, 'p');

// Camera choices are clamped to 0 to 4, so -3 gives 0 and 9 gives 4. Switches and colours keep the
// lowest byte: 256 gives 0, 257 gives 1, and 510 = 256 + 254 gives 254. Speeds -1 and 4294967295
// are the same 32 bits, and both end at the 0.75 that 6 gives. Numbers outside 32 bits, 4294967296
// and -2147483649, are bad values rather than clamped ones.
const OptionCase optionCases[] = {
    // Numbers are clamped, or cut to their lowest byte, as the registry's are.
    {{"--camera-settings", "3"}, [](const OptionRun& r) { return r.record.cameraChoice == 3; }, ""},
    {{"--camera-settings", "-3"}, [](const OptionRun& r) { return r.record.cameraChoice == 0; }, ""},
    {{"--camera-settings", "9"}, [](const OptionRun& r) { return r.record.cameraChoice == 4; }, ""},
    {{"-camera-settings", "2"}, [](const OptionRun& r) { return r.record.cameraChoice == 2; }, ""},
    {{"--speed-of-camera", "0"}, [](const OptionRun& r) { return r.record.cameraSpeed == 2.0f; }, ""},
    {{"--speed-of-camera", "6"}, [](const OptionRun& r) { return r.record.cameraSpeed == 0.75f; }, ""},
    {{"--speed-of-camera", "-1"}, [](const OptionRun& r) { return r.record.cameraSpeed == 0.75f; },
     ""},
    {{"--speed-of-camera", "4294967295"},
     [](const OptionRun& r) { return r.record.cameraSpeed == 0.75f; }, ""},
    {{"--names", "0"}, [](const OptionRun& r) { return r.record.showNames == 0; }, ""},
    {{"--names", "256"}, [](const OptionRun& r) { return r.record.showNames == 0; }, ""},
    {{"--fps", "257"}, [](const OptionRun& r) { return r.record.showFps == 1; }, ""},
    {{"--planet-info", "0"}, [](const OptionRun& r) { return r.record.showPlanetInfo == 0; }, ""},
    {{"--desktop", "1"}, [](const OptionRun& r) { return r.desktopMode; }, ""},
    {{"--red-val", "510"}, [](const OptionRun& r) { return r.record.fontColour.red == 254; }, ""},
    {{"--blue-val", "+7"}, [](const OptionRun& r) { return r.record.fontColour.blue == 7; }, ""},
    {{"--audio-path", "/home/u/a b.mp3"},
     [](const OptionRun& r) { return std::string(r.record.customAudioPath) == "/home/u/a b.mp3"; },
     ""},
    {{"--audio-path", longPath.c_str()},
     [](const OptionRun& r) { return std::string(r.record.customAudioPath) == longPath; }, ""},
    {{"--default-audio", "/tmp/other.mp3"},
     [](const OptionRun& r) { return std::string(r.record.defaultAudioPath) == "/tmp/other.mp3"; },
     ""},
    // The last of two counts.
    {{"--camera-settings", "2", "--camera-settings", "4"},
     [](const OptionRun& r) { return r.record.cameraChoice == 4; }, ""},
    // The host's options and anything unknown are left alone, values and all.
    {{"-root", "--window-id", "0x2a", "--frobnicate", "7"},
     [](const OptionRun& r) { return r.record.cameraChoice == 1; }, ""},
    // Bad values keep the default, with one line that names option, value and default.
    {{"--camera-settings", "abc"}, [](const OptionRun& r) { return r.record.cameraChoice == 1; },
     "orbivane: bad value \"abc\" for --camera-settings; using the default 1\n"},
    {{"--speed-of-camera", "1.5"}, [](const OptionRun& r) { return r.record.cameraSpeed == 1.25f; },
     "orbivane: bad value \"1.5\" for --speed-of-camera; using the default 3\n"},
    {{"--names", ""}, [](const OptionRun& r) { return r.record.showNames == 1; },
     "bad value \"\" for --names; using the default 1"},
    {{"--red-val", " 5"}, [](const OptionRun& r) { return r.record.fontColour.red == 255; },
     "bad value \" 5\" for --red-val; using the default 255"},
    {{"--green-val", "4294967296"},
     [](const OptionRun& r) { return r.record.fontColour.green == 255; },
     "bad value \"4294967296\" for --green-val"},
    {{"--camera-settings", "-2147483649"},
     [](const OptionRun& r) { return r.record.cameraChoice == 1; }, "bad value \"-2147483649\""},
    {{"--dust", "-"}, [](const OptionRun& r) { return r.record.showDust == 1; }, "bad value \"-\""},
    {{"--audio-path", tooLongPath.c_str()},
     [](const OptionRun& r) { return std::string(r.record.customAudioPath) == " "; },
     "for --audio-path; using no file\n"},
    {{"--default-audio", tooLongPath.c_str()},
     [](const OptionRun& r) { return std::string(r.record.defaultAudioPath) == soundtrack; },
     "using the default \"/usr/share/orbivane/orbivane-soundtrack.mp3\""},
    {{"--stars"}, [](const OptionRun& r) { return r.record.moreStars == 1; },
     "orbivane: --stars needs a value; using the default 1\n"},
    // "Mute All": no sound of any kind, wherever it stands.
    {{"--audio", "1", "--custom-audio", "1", "--engine", "1", "--mute"},
     [](const OptionRun& r) {
         // The options before --mute each ask for sound, so any of them left at 1 would show here.
         return r.record.defaultAudioOn == 0 && r.record.customAudioOn == 0 &&
                r.record.engineSoundOn == 0;
     },
     ""},
    {{"--mute", "--custom-audio", "1"},
     [](const OptionRun& r) { return r.record.customAudioOn == 0; }, ""},
};

TEST(OptionStore, OptionsClampLikeTheRegistryAndBadValuesKeepTheDefault) {
    for (const OptionCase& c : optionCases) {
        std::string line;
        // Arguments are cut to 30 characters so that the path cases do not flood a failure
        // message.
        for (const char* argument : c.arguments) line += std::string(argument).substr(0, 30) + " ";
        const OptionRun run = runWith(c.arguments);
        EXPECT_TRUE(c.holds(run)) << line;
        // An empty piece would be found in any text, so "no error" needs its own check that
        // nothing was written.
        if (*c.error == 0) {
            EXPECT_EQ(run.errors, "") << line;
        } else {
            EXPECT_NE(run.errors.find(c.error), std::string::npos) << line << "\n" << run.errors;
            // The first line end must also be the last character. For an empty text both sides
            // would be npos, which the check above rules out.
            EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
        }
    }
}

TEST(OptionStore, ThePreviewForcesItsValuesOverTheOptions) {
    const OptionRun run =
        runWith({"--camera-settings", "3", "--names", "1", "--red-val", "9"}, true);
    // The options asked for 3 and 1; the preview turns both into 0.
    EXPECT_EQ(run.record.cameraChoice, 0);
    EXPECT_EQ(run.record.showNames, 0);
    EXPECT_EQ(run.record.fontColour.red, 9) << "the colour is not forced";
}

TEST(OptionStore, NothingCanBeWrittenAndTheOptionsStay) {
    const char* arguments[] = {"orbivane", "--camera-settings", "3"};
    OptionStore options(soundtrack);
    options.parse(3, arguments, stderr);
    NoScreens screens;
    const SettingsPlace place{options, keyPath, screens};
    SaverSettings record;
    bool desktopMode = false;
    ASSERT_TRUE(readStoredSettings(place, SettingsFields{record, desktopMode}));
    // Differs from the option's 3, so a store that accepted the write would show at the next read.
    record.cameraChoice = 0;
    storeSettings(place, SettingsFields{record, desktopMode});
    ASSERT_TRUE(readStoredSettings(place, SettingsFields{record, desktopMode}));
    EXPECT_EQ(record.cameraChoice, 3);

    StoreKey key = 0;
    EXPECT_FALSE(options.createKey(store::userRoot, keyPath, StoreAccess::write, key));
    ASSERT_TRUE(options.openKey(store::userRoot, keyPath, StoreAccess::read, key));
    // The key opened just above is the parent here and also receives the result, so the last check
    // starts from the root again.
    EXPECT_FALSE(options.openKey(key, "Screen 1", StoreAccess::read, key))
        << "no per-screen subkeys: their values keep their defaults";
    EXPECT_FALSE(options.openKey(store::userRoot, "Software\\Other", StoreAccess::read, key));
}

}  // namespace
