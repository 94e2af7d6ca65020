/*
 * Drives SettingsDialog without a real window and checks what it does to its controls, to the
 * settings record and to the stored copy. A test opens the dialog from a chosen record, sends it
 * commands or mouse events, and then looks at the fake control surface, the host and the fake
 * common dialogs. The record and its stored copy are kept apart because a chosen colour or file
 * reaches the record at once, the check boxes and buttons only through OK, and Cancel goes back to
 * the stored copy. Opening comes first in the tests, since it fills the controls and makes the
 * copy that Cancel returns to.
 */
#include "settings/settings_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "resource_ids.h"
#include "settings/settings_template.h"

namespace {

// The record and a stored copy of it, as the settings key would hold it.
class FakeSettingsHost : public SettingsDialogHost {
public:
    // The dialog gets a reference to this record through settings(), so a change it makes shows
    // here even when nothing has been stored.
    SaverSettings record;
    SaverSettings stored;
    // Tells a store apart from a mere change of the record. Opening the dialog already counts as
    // one, so OK brings it to 2.
    int stores = 0;
    int reads = 0;
    std::vector<WindowHandle> displayDialogOwners;

    SaverSettings& settings() override { return record; }
    void storeSettings() override {
        stored = record;
        ++stores;
    }
    // Overwrites the whole record, so whatever was not stored is lost. Before the first store it
    // gives back a record as SaverSettings builds it, and still reports success.
    bool readStoredSettings() override {
        record = stored;
        ++reads;
        return true;
    }
    void showDisplaySettings(WindowHandle owner) override { displayDialogOwners.push_back(owner); }
};

// Answers from values the test sets beforehand. Both confirm flags start as false, so a dialog the
// test did not prepare for counts as cancelled and leaves its argument untouched.
class FakeCommonDialogs : public CommonDialogs {
public:
    bool confirmFile = false;
    std::string chosenFile;
    bool confirmColour = false;
    FontColour chosenColour;
    std::vector<std::string> openedPages;
    WindowHandle lastOwner = 0;

    bool chooseSoundFile(char (&path)[SaverSettings::pathCapacity], WindowHandle owner) override {
        // Noted before the confirm flag is looked at, so a test can check the owner of a cancelled
        // dialog too.
        lastOwner = owner;
        if (!confirmFile) return false;
        // Copies at most pathCapacity - 1 characters and does not write the last byte. A shorter
        // name is padded with zeros, while one of full length relies on the zero already at the
        // end of the buffer.
        std::strncpy(path, chosenFile.c_str(), sizeof path - 1);
        return true;
    }
    bool chooseColour(FontColour& colour, WindowHandle owner) override {
        lastOwner = owner;
        if (!confirmColour) return false;
        colour = chosenColour;
        return true;
    }
    void openWebPage(const char* address) override { openedPages.push_back(address); }
};

// The order is that of cameraChoice, which is the index here: the tests pair 0 with quick travel,
// 1 with slow across and 3 with fly and fly. Reordering the list breaks that pairing.
constexpr int cameraButtons[] = {IDC_CAMERA_QUICK_TRAVEL, IDC_CAMERA_SLOW_ACROSS,
                                 IDC_CAMERA_SPACE_RACE, IDC_CAMERA_FLY_AND_FLY,
                                 IDC_CAMERA_PLANET_JUMPING};

// Every field as text, so two records compare without their padding.
std::string describe(const SaverSettings& s) {
    // Two paths of 259 characters take 518, which leaves ample room for the numbers. A longer text
    // would be cut by snprintf, and two records could then differ only in the part cut off.
    char text[800];
    std::snprintf(text, sizeof text, "%d %d%d%d%d %g %d%d %d%d [%s] [%s] %d,%d,%d %d",
                  s.cameraChoice, s.showFps, s.showNames, s.showDust, s.showPlanetInfo,
                  s.cameraSpeed, s.moreAmbient, s.moreStars, s.defaultAudioOn, s.customAudioOn,
                  s.customAudioPath, s.defaultAudioPath, s.fontColour.red, s.fontColour.green,
                  s.fontColour.blue, s.engineSoundOn);
    return text;
}

// Uses Custom and not Default for the sound, because the dialog lets a click on one clear the
// other. The three colour values differ, so channels that are mixed up would show.
SaverSettings everythingOn() {
    SaverSettings settings;
    settings.cameraChoice = 3;
    settings.showFps = settings.showNames = settings.showDust = settings.showPlanetInfo = 1;
    settings.moreAmbient = settings.moreStars = 1;
    settings.defaultAudioOn = 0;
    settings.customAudioOn = 1;
    settings.engineSoundOn = 1;
    settings.cameraSpeed = 0.75f;
    std::strcpy(settings.customAudioPath, "C:\\music\\orbit.mp3");
    settings.fontColour = {10, 20, 30};
    return settings;
}

// The flags not set here stay as SaverSettings starts them, and the tests expect them off. Default
// remains on as the chosen sound, and the path is the blank " " that stands for none.
SaverSettings everythingOff() {
    SaverSettings settings;
    settings.cameraChoice = 0;
    settings.defaultAudioOn = 1;
    settings.cameraSpeed = 2.0f;
    std::strcpy(settings.customAudioPath, " ");
    return settings;
}

// The host and the common dialogs are declared before the dialog because members are built in that
// order and the dialog is given both. Each test gets a new fixture with its counters at 0, but the
// rows of a table share one, so such tests have to replace the controls themselves.
class SettingsDialogTest : public ::testing::Test {
protected:
    FakeSettingsHost host;
    FakeCommonDialogs common;
    SettingsDialog dialog{host, common};
    FakeControlSurface controls = settingsTemplate();

    // The record must be in place before initialise, which both stores it and fills the controls
    // from it.
    void open(const SaverSettings& settings) {
        host.record = settings;
        dialog.initialise(controls);
    }
    // An automatic check box toggles itself before the dialog hears of it.
    void clickCheckBox(int id) {
        controls.control(id).checked = !controls.control(id).checked;
        dialog.command(controls, id);
    }
    bool checked(int id) { return controls.control(id).checked; }
    bool enabled(int id) { return controls.control(id).enabled; }
    bool pathControlsEnabled() { return enabled(IDC_AUDIO_PATH) && enabled(IDC_AUDIO_BROWSE); }
    // This is not the opposite of pathControlsEnabled: with only one of the two controls enabled,
    // both functions return false. Tests that check both therefore notice a half-done change.
    bool pathControlsDisabled() { return !enabled(IDC_AUDIO_PATH) && !enabled(IDC_AUDIO_BROWSE); }
    // Gives -1 when no button is checked and -2 when several are, so comparing the result with a
    // button's id also proves that it is the only one checked.
    int checkedCameraButton() {
        int found = -1;
        for (int id : cameraButtons) {
            if (checked(id)) {
                if (found != -1) return -2;  // more than one
                found = id;
            }
        }
        return found;
    }
};

TEST_F(SettingsDialogTest, OpeningStoresFirstThenShowsEveryFieldOfTheRecord) {
    open(everythingOn());
    EXPECT_EQ(host.stores, 1);
    EXPECT_EQ(host.stored.cameraChoice, 3);
    for (int id : {IDC_SHOW_NAMES, IDC_SHOW_FPS, IDC_MORE_AMBIENT, IDC_MORE_STARS, IDC_SHOW_DUST,
                   IDC_SHOW_PLANET_INFO, IDC_ENGINE_SOUND, IDC_AUDIO_CUSTOM})
        EXPECT_TRUE(checked(id)) << id;
    EXPECT_FALSE(checked(IDC_AUDIO_DEFAULT));
    EXPECT_EQ(checkedCameraButton(), IDC_CAMERA_FLY_AND_FLY);
    EXPECT_EQ(controls.control(IDC_CAMERA_SPEED).trackLow, 0);
    EXPECT_EQ(controls.control(IDC_CAMERA_SPEED).trackHigh, 5);
    // The record's 0.75 lies five steps of 0.25 below 2.0, which is the last position of the
    // track.
    EXPECT_EQ(controls.control(IDC_CAMERA_SPEED).trackPosition, 5);
    EXPECT_EQ(controls.control(IDC_AUDIO_PATH).text, "C:\\music\\orbit.mp3");
    EXPECT_TRUE(pathControlsEnabled());
    EXPECT_TRUE(enabled(IDC_FONT_COLOUR));
}

TEST_F(SettingsDialogTest, OpeningWithEverythingOffClearsAndDisables) {
    open(everythingOff());
    for (int id : {IDC_SHOW_NAMES, IDC_SHOW_FPS, IDC_MORE_AMBIENT, IDC_MORE_STARS, IDC_SHOW_DUST,
                   IDC_SHOW_PLANET_INFO, IDC_ENGINE_SOUND, IDC_AUDIO_CUSTOM})
        EXPECT_FALSE(checked(id)) << id;
    EXPECT_TRUE(checked(IDC_AUDIO_DEFAULT));
    EXPECT_EQ(checkedCameraButton(), IDC_CAMERA_QUICK_TRAVEL);
    EXPECT_EQ(controls.control(IDC_CAMERA_SPEED).trackPosition, 0);
    // The path controls depend on Custom and the colour button on the planet infos, and both are
    // off in this record.
    EXPECT_TRUE(pathControlsDisabled());
    EXPECT_FALSE(enabled(IDC_FONT_COLOUR));
}

// Position n stands for the speed 2.0 - 0.25 * n, so moving right makes the number smaller. Each
// row is tested both ways: from the record to the track bar on opening, and back again through OK.
TEST_F(SettingsDialogTest, TrackBarPositionAndSpeedFollowOneTable) {
    const struct {
        float speed;
        int position;
    } table[] = {{2.0f, 0}, {1.75f, 1}, {1.5f, 2}, {1.25f, 3}, {1.0f, 4}, {0.75f, 5}};
    for (const auto& row : table) {
        SaverSettings settings = everythingOff();
        settings.cameraSpeed = row.speed;
        // A surface of its own for each row, so that no position is left over from the row before.
        FakeControlSurface fresh = settingsTemplate();
        host.record = settings;
        dialog.initialise(fresh);
        EXPECT_EQ(fresh.control(IDC_CAMERA_SPEED).trackPosition, row.position) << row.speed;

        // Replaces the speed with one no position stands for, so the value found after OK can only
        // have come from the track bar.
        host.record.cameraSpeed = 99.0f;
        dialog.command(fresh, IDC_OK);
        EXPECT_FLOAT_EQ(host.record.cameraSpeed, row.speed) << row.position;
    }
}

TEST_F(SettingsDialogTest, FontColourButtonFollowsPlanetInfoAndRepaintsTheSwatch) {
    open(everythingOff());
    clickCheckBox(IDC_SHOW_PLANET_INFO);
    EXPECT_TRUE(enabled(IDC_FONT_COLOUR));
    clickCheckBox(IDC_SHOW_PLANET_INFO);
    EXPECT_FALSE(enabled(IDC_FONT_COLOUR));
    // One repaint for each click, whether it turned the box on or off. Opening asks for none, or
    // the list would be longer.
    EXPECT_EQ(controls.repaintedAreas, (std::vector<int>{IDC_COLOUR_SWATCH, IDC_COLOUR_SWATCH}));
}

// Each row clicks in order from a dialog opened with "Default" checked.
TEST_F(SettingsDialogTest, DefaultCustomAndMuteAllInterplay) {
    // Having neither sound checked is a valid state. Two clicks on Custom first clear Default and
    // enable the path, then clear Custom and disable the path, and Default is not brought back.
    const struct Row {
        const char* name;
        std::vector<int> clicks;
        bool defaultChecked, customChecked, pathEnabled;
    } rows[] = {
        {"custom clears default and enables the path", {IDC_AUDIO_CUSTOM}, false, true, true},
        {"default clears custom and disables the path",
         {IDC_AUDIO_CUSTOM, IDC_AUDIO_DEFAULT}, true, false, false},
        {"clearing custom disables the path, default stays clear",
         {IDC_AUDIO_CUSTOM, IDC_AUDIO_CUSTOM}, false, false, false},
        {"clearing default leaves both clear", {IDC_AUDIO_DEFAULT}, false, false, false},
        {"mute all after custom", {IDC_AUDIO_CUSTOM, IDC_MUTE_ALL}, false, false, false},
        {"mute all after default", {IDC_MUTE_ALL}, false, false, false},
    };
    for (const Row& row : rows) {
        FakeControlSurface fresh = settingsTemplate();
        // The rows share one fixture, so the checks and enabled states of the previous row are
        // thrown away before the dialog is opened again.
        controls = fresh;
        open(everythingOff());
        for (int id : row.clicks) {
            // Mute all has no check mark to toggle, so it is sent as a plain command. The two
            // sound boxes have to change their mark first.
            if (id == IDC_MUTE_ALL)
                dialog.command(controls, id);
            else
                clickCheckBox(id);
        }
        EXPECT_EQ(checked(IDC_AUDIO_DEFAULT), row.defaultChecked) << row.name;
        EXPECT_EQ(checked(IDC_AUDIO_CUSTOM), row.customChecked) << row.name;
        EXPECT_EQ(pathControlsEnabled(), row.pathEnabled) << row.name;
        EXPECT_EQ(pathControlsDisabled(), !row.pathEnabled) << row.name;
    }
}

TEST_F(SettingsDialogTest, MuteAllClearsTheEngineAndOkStoresAllSoundOff) {
    open(everythingOn());
    // Puts Default on beside Custom, a state the clicks in the table above do not lead to, so that
    // one press has to clear both sounds and the engine.
    host.record.defaultAudioOn = 1;
    controls.control(IDC_AUDIO_DEFAULT).checked = true;
    dialog.command(controls, IDC_MUTE_ALL);
    EXPECT_FALSE(checked(IDC_ENGINE_SOUND));
    dialog.command(controls, IDC_OK);
    EXPECT_EQ(host.stored.defaultAudioOn, 0);
    EXPECT_EQ(host.stored.customAudioOn, 0);
    EXPECT_EQ(host.stored.engineSoundOn, 0);
}

// The command changes the controls and waits for OK, except for the colour, which goes straight
// into the record. It starts from everythingOn so that a box wrongly cleared or wrongly left alone
// shows.
TEST_F(SettingsDialogTest, SetDefaultValuesChangesItsControlsAndTheColourOnly) {
    open(everythingOn());
    const auto path = controls.control(IDC_AUDIO_PATH).text;
    dialog.command(controls, IDC_SET_DEFAULTS);

    EXPECT_EQ(checkedCameraButton(), IDC_CAMERA_SPACE_RACE);
    // Position 2 is the speed 2.0 - 2 * 0.25 = 1.5.
    EXPECT_EQ(controls.control(IDC_CAMERA_SPEED).trackPosition, 2);
    for (int id : {IDC_SHOW_NAMES, IDC_SHOW_FPS, IDC_MORE_STARS, IDC_MORE_AMBIENT})
        EXPECT_FALSE(checked(id)) << id;
    EXPECT_EQ(host.record.fontColour.red, 255);
    EXPECT_EQ(host.record.fontColour.green, 255);
    EXPECT_EQ(host.record.fontColour.blue, 0);
    // A repaint of the whole window, where choosing a colour by hand repaints only the swatch.
    EXPECT_EQ(controls.windowRepaints, 1);
    // Left as they were: the sound controls, dust and planet infos.
    EXPECT_FALSE(checked(IDC_AUDIO_DEFAULT));
    EXPECT_TRUE(checked(IDC_AUDIO_CUSTOM));
    EXPECT_TRUE(checked(IDC_ENGINE_SOUND));
    EXPECT_TRUE(checked(IDC_SHOW_DUST));
    EXPECT_TRUE(checked(IDC_SHOW_PLANET_INFO));
    EXPECT_EQ(controls.control(IDC_AUDIO_PATH).text, path);
    EXPECT_TRUE(pathControlsEnabled());
    // Everything else reaches the record only through OK.
    EXPECT_EQ(host.record.cameraChoice, 3);
    EXPECT_EQ(host.record.showNames, 1);
}

TEST_F(SettingsDialogTest, CameraButtonsAreExclusiveAndOkTakesTheChecked) {
    open(everythingOff());
    for (int index = 0; index < 5; ++index) {
        // Unlike a check box, the button is not marked by the test beforehand. The command itself
        // has to check it and clear the one checked before.
        dialog.command(controls, cameraButtons[index]);
        EXPECT_EQ(checkedCameraButton(), cameraButtons[index]);
    }
    dialog.command(controls, IDC_CAMERA_SLOW_ACROSS);
    dialog.command(controls, IDC_OK);
    EXPECT_EQ(host.stored.cameraChoice, 1);
}

TEST_F(SettingsDialogTest, OkWithNoCameraCheckedKeepsTheChoice) {
    SaverSettings settings = everythingOff();
    // The last choice and not 0, so that falling back to the first button would be noticed.
    settings.cameraChoice = 4;
    open(settings);
    // Cleared by hand, because a camera command leaves one button checked. OK then finds no choice
    // to take and has to keep the record's own.
    for (int id : cameraButtons) controls.control(id).checked = false;
    dialog.command(controls, IDC_OK);
    EXPECT_EQ(host.stored.cameraChoice, 4);
}

// Sets the marks directly and sends no click commands, so the rules between the boxes do not run
// and OK has to read the state of the controls itself.
TEST_F(SettingsDialogTest, OkCopiesEveryBoxIntoTheRecordStoresAndEnds) {
    open(everythingOff());
    const struct {
        int id;
        // A pointer to member, so that one row names both the box and the field it must end up in.
        std::uint8_t SaverSettings::*flag;
    } boxes[] = {
        {IDC_SHOW_NAMES, &SaverSettings::showNames},   {IDC_SHOW_FPS, &SaverSettings::showFps},
        {IDC_MORE_AMBIENT, &SaverSettings::moreAmbient}, {IDC_MORE_STARS, &SaverSettings::moreStars},
        {IDC_SHOW_DUST, &SaverSettings::showDust},
        {IDC_SHOW_PLANET_INFO, &SaverSettings::showPlanetInfo},
        {IDC_ENGINE_SOUND, &SaverSettings::engineSoundOn},
        {IDC_AUDIO_CUSTOM, &SaverSettings::customAudioOn},
    };
    for (const auto& box : boxes) controls.control(box.id).checked = true;
    controls.control(IDC_AUDIO_DEFAULT).checked = false;
    controls.control(IDC_CAMERA_SPEED).trackPosition = 4;
    dialog.command(controls, IDC_OK);

    for (const auto& box : boxes) EXPECT_EQ(host.stored.*box.flag, 1) << box.id;
    EXPECT_EQ(host.stored.defaultAudioOn, 0);
    // Position 4 is the speed 2.0 - 4 * 0.25 = 1.0.
    EXPECT_FLOAT_EQ(host.stored.cameraSpeed, 1.0f);
    // One store from opening and one from OK.
    EXPECT_EQ(host.stores, 2);
    // OK ends the dialog with 1 and Cancel with 2, the values Windows gives to IDOK and IDCANCEL.
    EXPECT_EQ(controls.endResult, 1);
}

// The text is taken when either sound box is checked, even under Default, where the path controls
// are disabled. With neither checked, the typed text is dropped and the record's path stays.
TEST_F(SettingsDialogTest, OkTakesTheEditTextWhileASoundIsChosen) {
    const struct {
        const char* name;
        bool defaultOn, customOn;
        const char* expected;
    } rows[] = {
        {"typed with Custom", false, true, "D:\\typed.mp3"},
        {"shown with Default", true, false, "D:\\typed.mp3"},
        {"no sound keeps the record's path", false, false, " "},
    };
    for (const auto& row : rows) {
        controls = settingsTemplate();
        open(everythingOff());
        controls.control(IDC_AUDIO_PATH).text = "D:\\typed.mp3";
        controls.control(IDC_AUDIO_DEFAULT).checked = row.defaultOn;
        controls.control(IDC_AUDIO_CUSTOM).checked = row.customOn;
        dialog.command(controls, IDC_OK);
        EXPECT_STREQ(host.stored.customAudioPath, row.expected) << row.name;
    }
}

// A path never set is the blank " ": the box shows nothing, what the user types
// there is the whole path, and a box left empty stores the blank again.
TEST_F(SettingsDialogTest, TheBlankPathShowsAsAnEmptyBox) {
    const struct {
        const char* name;
        const char* typed;  // at the caret, after what the box shows
        const char* stored;
    } rows[] = {
        {"typed into the empty box", "Z:\\music\\track.mp3", "Z:\\music\\track.mp3"},
        {"left empty", "", " "},
    };
    for (const auto& row : rows) {
        controls = settingsTemplate();
        open(everythingOff());
        EXPECT_EQ(controls.control(IDC_AUDIO_PATH).text, "") << row.name;
        // OK takes the text only while a sound is chosen, and the path controls are enabled only
        // with Custom.
        clickCheckBox(IDC_AUDIO_CUSTOM);
        // Appended and not assigned, as typing at the caret would do. If the box showed the blank,
        // the stored path would begin with a space and the comparison would fail.
        controls.control(IDC_AUDIO_PATH).text += row.typed;
        dialog.command(controls, IDC_OK);
        EXPECT_STREQ(host.stored.customAudioPath, row.stored) << row.name;
    }
}

// After the file dialog the box is filled from the record again, so the blank has to be turned
// into an empty text here as well as on opening. The record itself keeps the blank.
TEST_F(SettingsDialogTest, CancellingTheFileDialogOverTheBlankPathShowsAnEmptyBox) {
    open(everythingOff());
    clickCheckBox(IDC_AUDIO_CUSTOM);
    common.confirmFile = false;
    dialog.command(controls, IDC_AUDIO_BROWSE);
    EXPECT_EQ(controls.control(IDC_AUDIO_PATH).text, "");
    EXPECT_STREQ(host.record.customAudioPath, " ");
}

TEST_F(SettingsDialogTest, AChosenFileOfFullLengthSurvivesOk) {
    open(everythingOff());
    // The parts add up to 3 + (pathCapacity - 8) + 4 = pathCapacity - 1 characters. With a
    // capacity of 260 that is 3 + 252 + 4 = 259, which leaves one byte for the terminator.
    const std::string longest = "C:\\" + std::string(SaverSettings::pathCapacity - 8, 'a') + ".mp3";
    ASSERT_EQ(longest.size(), static_cast<std::size_t>(SaverSettings::pathCapacity - 1));
    common.confirmFile = true;
    common.chosenFile = longest;
    clickCheckBox(IDC_AUDIO_CUSTOM);
    dialog.command(controls, IDC_AUDIO_BROWSE);
    EXPECT_EQ(controls.control(IDC_AUDIO_PATH).text, longest);
    // The chosen file is in the record before OK is pressed.
    EXPECT_EQ(host.record.customAudioPath, longest);
    dialog.command(controls, IDC_OK);
    EXPECT_EQ(host.stored.customAudioPath, longest);
}

TEST_F(SettingsDialogTest, CancellingTheFileDialogShowsTheOldPath) {
    open(everythingOn());
    // Text that was typed but not taken by OK is lost here: the box goes back to the record's path
    // even though the file dialog was cancelled.
    controls.control(IDC_AUDIO_PATH).text = "half typed";
    common.confirmFile = false;
    dialog.command(controls, IDC_AUDIO_BROWSE);
    EXPECT_EQ(common.lastOwner, controls.handle);
    EXPECT_EQ(controls.control(IDC_AUDIO_PATH).text, "C:\\music\\orbit.mp3");
}

// A cancelled choice must not even cause a repaint. A confirmed one changes the record without
// waiting for OK and repaints the swatch alone.
TEST_F(SettingsDialogTest, AChosenColourChangesTheRecordAtOnceACancelledOneNothing) {
    open(everythingOn());
    common.confirmColour = false;
    dialog.command(controls, IDC_FONT_COLOUR);
    EXPECT_EQ(host.record.fontColour.red, 10);
    EXPECT_TRUE(controls.repaintedAreas.empty());

    common.confirmColour = true;
    common.chosenColour = {1, 2, 3};
    dialog.command(controls, IDC_FONT_COLOUR);
    EXPECT_EQ(host.record.fontColour.red, 1);
    EXPECT_EQ(host.record.fontColour.blue, 3);
    EXPECT_EQ(controls.repaintedAreas, std::vector<int>{IDC_COLOUR_SWATCH});
}

// The colour and the file have already changed the record when Cancel comes, so ending the dialog
// is not enough. The copy stored on opening has to be read back over them.
TEST_F(SettingsDialogTest, CancelReadsTheStoredSettingsBackAndEnds) {
    open(everythingOn());
    common.confirmColour = true;
    common.chosenColour = {1, 2, 3};
    dialog.command(controls, IDC_FONT_COLOUR);
    common.confirmFile = true;
    common.chosenFile = "E:\\other.mp3";
    dialog.command(controls, IDC_AUDIO_BROWSE);
    // This change lives only in the control, as OK is never pressed.
    controls.control(IDC_SHOW_NAMES).checked = false;

    dialog.command(controls, IDC_CANCEL);
    EXPECT_EQ(host.reads, 1);
    // Still the one store from opening. Another store on Cancel would replace the good copy with
    // the changes being given up.
    EXPECT_EQ(host.stores, 1);
    EXPECT_EQ(host.record.fontColour.red, 10);
    EXPECT_STREQ(host.record.customAudioPath, "C:\\music\\orbit.mp3");
    EXPECT_EQ(host.record.showNames, 1);
    EXPECT_EQ(controls.endResult, 2);
}

TEST_F(SettingsDialogTest, DisplaySettingsOpensOwnedByTheDialog) {
    open(everythingOff());
    dialog.command(controls, IDC_DISPLAY_SETTINGS);
    EXPECT_EQ(host.displayDialogOwners, std::vector<WindowHandle>{controls.handle});
    // The settings dialog stays open behind the one it has opened.
    EXPECT_EQ(controls.endCount, 0);
}

TEST_F(SettingsDialogTest, OtherCommandsDoNothing) {
    open(everythingOn());
    const std::string before = describe(host.record);
    // A copy taken before the commands, to compare the path text with afterwards.
    FakeControlSurface untouched = controls;
    // The edit box, the speed marks and the link can send a command but have nothing to carry out.
    // The text in the edit box is only read on OK.
    for (int id : {IDC_AUDIO_PATH, IDC_SPEED_MARKS, IDC_HOME_PAGE_LINK, 0, 9999})
        dialog.command(controls, id);
    EXPECT_EQ(describe(host.record), before);
    EXPECT_EQ(controls.endCount, 0);
    EXPECT_EQ(controls.control(IDC_AUDIO_PATH).text, untouched.control(IDC_AUDIO_PATH).text);
}

TEST_F(SettingsDialogTest, SwatchShowsTheColourOnlyWithPlanetInfos) {
    open(everythingOn());
    SwatchLook look = dialog.swatchLook(controls);
    EXPECT_TRUE(look.showsColour);
    // Channels that are not negative add up to 0 only when each is 0, so the frame is black.
    EXPECT_EQ(look.frame.red + look.frame.green + look.frame.blue, 0);
    EXPECT_EQ(look.fill.green, 20);

    clickCheckBox(IDC_SHOW_PLANET_INFO);
    // Asked again without pressing OK: the mark on the box decides, and the frame turns grey as
    // soon as it is cleared.
    look = dialog.swatchLook(controls);
    EXPECT_FALSE(look.showsColour);
    EXPECT_EQ(look.frame.red, 100);
    EXPECT_EQ(look.frame.green, 100);
    EXPECT_EQ(look.frame.blue, 100);
}

TEST_F(SettingsDialogTest, TheLinkIsStrictlyInsideItsRectangle) {
    open(everythingOff());
    // The sides are left 100, top 200, right 154 and bottom 296. All four edges lie outside the
    // link, so x counts from 101 to 153 and y from 201 to 295.
    controls.control(IDC_HOME_PAGE_LINK).screenRect = Rect{100, 200, 154, 296};
    const struct {
        int x, y;
        bool inside;
    } points[] = {{101, 201, true}, {127, 250, true}, {153, 295, true}, {100, 250, false},
                  {154, 250, false}, {127, 200, false}, {127, 296, false}, {20, 20, false}};
    for (const auto& point : points) {
        // The outside points come after the inside ones, so the cursor also has to change back
        // from the hand to the arrow.
        dialog.mouseMoved(controls, point.x, point.y);
        EXPECT_EQ(controls.cursor, point.inside ? CursorShape::hand : CursorShape::arrow)
            << point.x << "," << point.y;
        // Emptied for each point, so the size counts only the page opened by this click.
        common.openedPages.clear();
        dialog.leftButtonDown(controls, point.x, point.y);
        EXPECT_EQ(common.openedPages.size(), point.inside ? 1u : 0u) << point.x << "," << point.y;
    }
    dialog.leftButtonDown(controls, 127, 250);
    EXPECT_EQ(common.openedPages.back(), SettingsDialog::homePageAddress);
}

}  // namespace
