/*
 * Holds two fixed tables that describe, row by row, the controls of the settings dialog and of the
 * one-adapter display dialog. Each row gives an id, a window class, a text, then the left, top,
 * width and height. The functions compute nothing and share no state: each one hands out a
 * read-only reference to its own table. Row order is part of the data, so a new control belongs at
 * its place in the creation order, not at the end.
 */
#include "settings_dialog_template.h"
#include "resource_ids.h"

// The id -1 repeats over frames and plain labels, so it can't pick out one row; position, class
// and text have to do that. Ids 1 and 2 are the standard IDOK and IDCANCEL.
const std::vector<TemplateControl>& settingsDialogTemplate() {
    // Built once, on the first call. The frames in the left column stack without overlap, which
    // gives a check when moving one: the first starts at 32 and is 35 high, so the next starts at
    // 67; the last starts at 211 and is 74 high, ending at 285, inside the dialog height of 292.
    static const std::vector<TemplateControl> controls = {
        {1, "Button", "OK", 191, 269, 47, 16},
        {2, "Button", "Cancel", 245, 269, 45, 16},
        {-1, "Button", "Display Settings", 7, 32, 173, 35},
        {IDC_DISPLAY_SETTINGS, "Button", "&Display Settings...", 43, 45, 102, 14},
        {-1, "Button", "Audio Settings", 7, 67, 173, 44},
        {IDC_AUDIO_DEFAULT, "Button", "Default", 14, 81, 39, 10},
        {IDC_AUDIO_CUSTOM, "Button", "Custom", 55, 81, 39, 10},
        {IDC_AUDIO_PATH, "Edit", nullptr, 95, 80, 68, 14},
        {IDC_AUDIO_BROWSE, "Button", "...", 163, 80, 11, 14},
        {IDC_ENGINE_SOUND, "Button", "Spaceship Engine", 14, 95, 73, 10, false},
        {IDC_MUTE_ALL, "Button", "Mute All", 95, 96, 68, 11},
        {-1, "Button", "Cam&era Speed", 7, 112, 173, 38},
        {IDC_CAMERA_SPEED, "msctls_trackbar32", "", 20, 122, 147, 11},
        {IDC_SPEED_MARKS, "Static",
         "'             '             '            '             '             '", 25, 132, 138,
         8},
        {IDC_SPEED_SLOW, "Static", "Slow", 21, 139, 16, 8},
        {IDC_SPEED_FAST, "Static", "Fast", 147, 139, 16, 8},
        {-1, "Button", "&Miscellanous", 7, 150, 173, 61},
        {IDC_MORE_AMBIENT, "Button", "more ambient", 20, 162, 58, 10},
        {IDC_SHOW_FPS, "Button", "show FPS", 100, 162, 48, 10},
        {IDC_SHOW_NAMES, "Button", "show planet names", 20, 173, 77, 10},
        {IDC_MORE_STARS, "Button", "show more stars", 100, 173, 67, 10},
        {IDC_SHOW_DUST, "Button", "show star dust", 20, 184, 61, 10},
        {IDC_SHOW_PLANET_INFO, "Button", "show infos about planets", 20, 195, 94, 10},
        {IDC_FONT_COLOUR, "Button", "Font color...", 114, 194, 47, 12},
        {IDC_COLOUR_SWATCH, "Static", "", 165, 194, 9, 12, false},
        {-1, "Button", "&Camera", 7, 211, 173, 74},
        {IDC_CAMERA_QUICK_TRAVEL, "Button", "quick travelling through solar system", 21, 224, 129, 10},
        {IDC_CAMERA_SLOW_ACROSS, "Button", "slowly across the system", 21, 235, 100, 10},
        {IDC_CAMERA_SPACE_RACE, "Button", "space race", 21, 245, 51, 10},
        {IDC_CAMERA_FLY_AND_FLY, "Button", "fly and fly and fly", 21, 255, 68, 10},
        {IDC_CAMERA_PLANET_JUMPING, "Button", "planet jumping", 21, 266, 61, 10},
        {-1, "Static", nullptr, 186, 35, 145, 178},
        {IDC_HOME_PAGE_LINK, "Static", nullptr, 294, 226, 36, 59},
        {-1, "Static", "Vantorel", 217, 223, 45, 8},
        {-1, "Static", "Orbivane", 217, 233, 45, 8},
        {IDC_SET_DEFAULTS, "Button", "&Set Default Values", 191, 248, 99, 16},
    };
    // The table lives until the program ends, so callers may keep the reference.
    return controls;
}

const std::vector<TemplateControl>& oneAdapterDialogTemplate() {
    // The combo box height of 133 reaches far below its frame because a combo box's height in a
    // dialog template includes the dropped-down list. The mode format row holds a printf-style
    // pattern, not finished text. OK and Cancel end flush with the frames: 197 + 50 = 247 = 7 +
    // 240.
    static const std::vector<TemplateControl> controls = {
        {-1, "Button", "Video adapter", 7, 7, 240, 51},
        {-1, "Static", "Name:", 13, 18, 33, 8},
        {IDC_ADAPTER_NAME, "Static", nullptr, 57, 18, 159, 8},
        {-1, "Static", "Rendering:", 13, 31, 36, 8},
        {IDC_RENDERING_STATUS, "Static", nullptr, 57, 31, 187, 17},
        {IDC_DISPLAY_MODE_GROUP, "Button", "Display mode", 7, 58, 240, 55},
        {IDC_DISPLAY_MODE_LABEL, "Static", "Display &mode for this video adapter:", 13, 68, 126, 8},
        {IDC_DISPLAY_MODE_LIST, "ComboBox", nullptr, 144, 66, 100, 133},
        {IDC_AUTOMATIC_NOTE, "Static",
         "Note: The Automatic display mode finds a mode that works well with your current "
         "screen saver settings and video adapter.",
         13, 92, 227, 17},
        {IDC_AUTOMATIC_TEXT, "Static", "Automatic", 184, 100, 32, 8, false},
        {IDC_MODE_FORMAT, "Static", "%d x %d, %d bit color", 13, 126, 67, 8, false},
        {1, "Button", "OK", 143, 122, 50, 14},
        {2, "Button", "Cancel", 197, 122, 50, 14},
        {IDC_USE_DESKTOP, "Button", "Use Desktop Settings", 144, 81, 85, 10},
    };
    return controls;
}
