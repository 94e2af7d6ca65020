/*
 * Runs the configuration dialog: it fills the controls from the host's settings, answers clicks,
 * and copies the controls into the settings on OK. Check boxes, camera buttons and the speed stay
 * in the controls until then, while a chosen font colour goes into the host's record at once. For
 * that reason initialise stores the settings when the dialog opens, and cancel reads them back.
 * The methods work on whatever control surface they are handed, so initialise has to fill it
 * before commands arrive.
 */
#include "settings/settings_dialog.h"

#include <cstring>

#include "core/bounded_text.h"
#include "resource_ids.h"
#include "settings/camera_speed.h"

namespace {

// The code steps from the first id to the last and uses the offset as the camera choice, so these
// ids must be consecutive and in the order of the choices.
constexpr int firstCameraButton = IDC_CAMERA_QUICK_TRAVEL;
constexpr int lastCameraButton = IDC_CAMERA_PLANET_JUMPING;
constexpr int cameraButtonCount = lastCameraButton - firstCameraButton + 1;

// The check boxes that mirror a flag of the record.
struct FlagBox {
    int id;
    std::uint8_t SaverSettings::*flag;
};
// Both initialise and confirm walk this table, so a flag listed here is loaded and saved without
// further code.
constexpr FlagBox flagBoxes[] = {
    {IDC_SHOW_NAMES, &SaverSettings::showNames},
    {IDC_SHOW_FPS, &SaverSettings::showFps},
    {IDC_AUDIO_DEFAULT, &SaverSettings::defaultAudioOn},
    {IDC_AUDIO_CUSTOM, &SaverSettings::customAudioOn},
    {IDC_MORE_AMBIENT, &SaverSettings::moreAmbient},
    {IDC_MORE_STARS, &SaverSettings::moreStars},
    {IDC_SHOW_DUST, &SaverSettings::showDust},
    {IDC_SHOW_PLANET_INFO, &SaverSettings::showPlanetInfo},
    {IDC_ENGINE_SOUND, &SaverSettings::engineSoundOn},
};

// "&Set Default Values" clears these and leaves the sound, dust and info boxes.
constexpr int boxesClearedByDefaults[] = {IDC_SHOW_NAMES, IDC_SHOW_FPS, IDC_MORE_STARS,
                                          IDC_MORE_AMBIENT};
constexpr int defaultCameraButton = IDC_CAMERA_SPACE_RACE;
// Position 2 stands for the factor 2.0 - 2 * 0.25 = 1.5.
constexpr int defaultSpeedPosition = 2;
constexpr FontColour defaultFontColour{255, 255, 0};

constexpr FontColour black{0, 0, 0};
constexpr FontColour grey{100, 100, 100};

constexpr int dialogOk = IDC_OK;
constexpr int dialogCancel = IDC_CANCEL;

// Sets every button in the range, which leaves one checked; an id outside the range would clear
// them all.
void checkCameraButton(ControlSurface& controls, int checkedId) {
    for (int id = firstCameraButton; id <= lastCameraButton; ++id)
        controls.setChecked(id, id == checkedId);
}

void enablePathControls(ControlSurface& controls, bool enabled) {
    controls.enable(IDC_AUDIO_PATH, enabled);
    controls.enable(IDC_AUDIO_BROWSE, enabled);
}

// The blank that stands for no file shows as an empty box: a space the user
// cannot see would end up in front of what they type.
void showSoundPath(ControlSurface& controls, const SaverSettings& settings) {
    const bool blank = std::strcmp(settings.customAudioPath, SaverSettings::blankPath) == 0;
    controls.setText(IDC_AUDIO_PATH, blank ? "" : settings.customAudioPath);
}

void takeSoundPath(ControlSurface& controls, SaverSettings& settings) {
    controls.getText(IDC_AUDIO_PATH, settings.customAudioPath, SaverSettings::pathCapacity);
    // The reverse of showSoundPath: an empty box becomes the single blank again, so the record
    // keeps one form for "no file".
    if (settings.customAudioPath[0] == 0)
        bounded::copyText(settings.customAudioPath, SaverSettings::blankPath);
}

bool strictlyInside(const Rect& rect, std::int32_t x, std::int32_t y) {
    // The edges do not count: between left 10 and right 20, x may be 11 to 19. A rectangle without
    // area contains no point.
    return x > rect.left && x < rect.right && y > rect.top && y < rect.bottom;
}

}  // namespace

SettingsDialog::SettingsDialog(SettingsDialogHost& host, CommonDialogs& common)
    : host_(host), common_(common) {}

void SettingsDialog::initialise(ControlSurface& controls) {
    // The key exists from here on and holds what the dialog starts from.
    host_.storeSettings();
    const SaverSettings& settings = host_.settings();

    controls.setTrackRange(IDC_CAMERA_SPEED, cameraSpeed::slowestIndex, cameraSpeed::fastestIndex);
    // A factor between two steps shows at the nearest position: 1.3 gives 2.8, rounded to 3.
    controls.setTrackPosition(IDC_CAMERA_SPEED, cameraSpeed::indexOf(settings.cameraSpeed));
    for (const FlagBox& box : flagBoxes) controls.setChecked(box.id, settings.*box.flag != 0);
    // Choice 0 is the first button and choice 4 the fifth; confirm turns the offset back into the
    // choice.
    checkCameraButton(controls, firstCameraButton + settings.cameraChoice);
    showSoundPath(controls, settings);
    enablePathControls(controls, settings.customAudioOn != 0);
    // Asks the check box, not the record, so it has to come after the loop that sets the boxes.
    controls.enable(IDC_FONT_COLOUR, controls.isChecked(IDC_SHOW_PLANET_INFO));
}

void SettingsDialog::command(ControlSurface& controls, int id) {
    switch (id) {
        case dialogOk: confirm(controls); break;
        case dialogCancel: cancel(controls); break;
        case IDC_DISPLAY_SETTINGS: host_.showDisplaySettings(controls.window()); break;
        case IDC_AUDIO_DEFAULT: defaultAudioClicked(controls); break;
        case IDC_AUDIO_CUSTOM: customAudioClicked(controls); break;
        case IDC_AUDIO_BROWSE: browseSoundFile(controls); break;
        case IDC_FONT_COLOUR: chooseFontColour(controls); break;
        case IDC_SHOW_PLANET_INFO: planetInfoClicked(controls); break;
        case IDC_MUTE_ALL: muteAll(controls); break;
        case IDC_SET_DEFAULTS: setDefaultValues(controls); break;
        default:
            // The camera buttons share one handler and are told by their range; any other id is
            // ignored.
            if (id >= firstCameraButton && id <= lastCameraButton) checkCameraButton(controls, id);
            break;
    }
}

void SettingsDialog::confirm(ControlSurface& controls) {
    SaverSettings& settings = host_.settings();
    for (int index = 0; index < cameraButtonCount; ++index) {
        // If no button is checked, the loop ends without a match and the earlier choice stands.
        if (controls.isChecked(firstCameraButton + index)) {
            settings.cameraChoice = index;
            break;
        }
    }
    // Comes before the sound path because the test below reads the two audio flags stored here.
    // With both off, the text in the box is not taken over.
    for (const FlagBox& box : flagBoxes) settings.*box.flag = controls.isChecked(box.id) ? 1 : 0;
    // With "Default" the edit shows the stored path; with "Custom" it holds what
    // the user chose or typed, and a typed path is what the user means to hear.
    if (settings.defaultAudioOn || settings.customAudioOn) takeSoundPath(controls, settings);
    settings.cameraSpeed = cameraSpeed::factorAt(controls.trackPosition(IDC_CAMERA_SPEED));
    // Has to follow every field change above, or the late ones would stay in memory without
    // reaching the store.
    host_.storeSettings();
    controls.endDialog(dialogOk);
}

// The colour, the sound file and the display choices were changed in memory
// at once; the stored values from the dialog's opening undo them.
void SettingsDialog::cancel(ControlSurface& controls) {
    host_.readStoredSettings();
    controls.endDialog(dialogCancel);
}

void SettingsDialog::defaultAudioClicked(ControlSurface& controls) {
    // Checking one sound box clears the other, but unchecking it does not set the other, so both
    // may be off.
    if (!controls.isChecked(IDC_AUDIO_DEFAULT)) return;
    controls.setChecked(IDC_AUDIO_CUSTOM, false);
    enablePathControls(controls, false);
}

void SettingsDialog::customAudioClicked(ControlSurface& controls) {
    const bool custom = controls.isChecked(IDC_AUDIO_CUSTOM);
    // Runs for both states of the box, so unchecking it disables the path controls as well.
    enablePathControls(controls, custom);
    if (custom) controls.setChecked(IDC_AUDIO_DEFAULT, false);
}

void SettingsDialog::browseSoundFile(ControlSurface& controls) {
    SaverSettings& settings = host_.settings();
    // The chooser works on the record's own buffer; the box is then refreshed from there, with the
    // blank hidden.
    common_.chooseSoundFile(settings.customAudioPath, controls.window());
    showSoundPath(controls, settings);
}

void SettingsDialog::chooseFontColour(ControlSurface& controls) {
    FontColour chosen;
    // When the chooser reports no choice, neither the record nor the swatch changes.
    if (!common_.chooseColour(chosen, controls.window())) return;
    host_.settings().fontColour = chosen;
    controls.repaintArea(IDC_COLOUR_SWATCH);
}

void SettingsDialog::planetInfoClicked(ControlSurface& controls) {
    controls.enable(IDC_FONT_COLOUR, controls.isChecked(IDC_SHOW_PLANET_INFO));
    // swatchLook derives the frame colour from this check box, so a click on it makes the drawn
    // swatch out of date.
    controls.repaintArea(IDC_COLOUR_SWATCH);
}

// Changes the controls alone. The flags follow in confirm, so Cancel still drops the muting, and
// the sound path is kept for later.
void SettingsDialog::muteAll(ControlSurface& controls) {
    controls.setChecked(IDC_AUDIO_CUSTOM, false);
    enablePathControls(controls, false);
    controls.setChecked(IDC_AUDIO_DEFAULT, false);
    controls.setChecked(IDC_ENGINE_SOUND, false);
}

void SettingsDialog::setDefaultValues(ControlSurface& controls) {
    checkCameraButton(controls, defaultCameraButton);
    controls.setTrackPosition(IDC_CAMERA_SPEED, defaultSpeedPosition);
    for (int id : boxesClearedByDefaults) controls.setChecked(id, false);
    // Unlike the controls set above, the colour goes straight into the record, where swatchLook
    // reads it; the repaint below makes it visible.
    host_.settings().fontColour = defaultFontColour;
    controls.repaintWindow();
}

SwatchLook SettingsDialog::swatchLook(ControlSurface& controls) {
    SwatchLook look;
    // Taken from the check box so that the swatch follows a click before OK has stored the flag;
    // the fill comes from the record, where a chosen colour already is.
    look.showsColour = controls.isChecked(IDC_SHOW_PLANET_INFO);
    look.frame = look.showsColour ? black : grey;
    look.fill = host_.settings().fontColour;
    return look;
}

void SettingsDialog::mouseMoved(ControlSurface& controls, std::int32_t screenX,
                                std::int32_t screenY) {
    // The pointer and the rectangle are both in screen coordinates, so they compare without
    // conversion.
    const bool overLink = strictlyInside(controls.controlScreenRect(IDC_HOME_PAGE_LINK), screenX,
                                         screenY);
    // Set on every move, over the link or not, so that the arrow returns once the pointer leaves
    // it.
    controls.setCursor(overLink ? CursorShape::hand : CursorShape::arrow);
}

void SettingsDialog::leftButtonDown(ControlSurface& controls, std::int32_t screenX,
                                    std::int32_t screenY) {
    // The same test as in mouseMoved, edges excluded, so a click opens the page just where the
    // hand shows.
    if (strictlyInside(controls.controlScreenRect(IDC_HOME_PAGE_LINK), screenX, screenY))
        common_.openWebPage(homePageAddress);
}
