#include "settings_dialog_template.h"

const std::vector<TemplateControl>& settingsDialogTemplate() {
    static const std::vector<TemplateControl> controls = {
        {1, "Button", "OK", 191, 269, 47, 16},
        {2, "Button", "Cancel", 245, 269, 45, 16},
        {-1, "Button", "Display Settings", 7, 32, 173, 35},
        {1006, "Button", "&Display Settings...", 43, 45, 102, 14},
        {-1, "Button", "Audio Settings", 7, 67, 173, 44},
        {1014, "Button", "Default", 14, 81, 39, 10},
        {1033, "Button", "Custom", 55, 81, 39, 10},
        {1015, "Edit", nullptr, 95, 80, 68, 14},
        {1016, "Button", "...", 163, 80, 11, 14},
        {1039, "Button", "Spaceship Engine", 14, 95, 73, 10, false},
        {1040, "Button", "Mute All", 95, 96, 68, 11},
        {-1, "Button", "Cam&era Speed", 7, 112, 173, 38},
        {1002, "msctls_trackbar32", "", 20, 122, 147, 11},
        {1027, "Static",
         "'             '             '            '             '             '", 25, 132, 138,
         8},
        {1025, "Static", "Slow", 21, 139, 16, 8},
        {1026, "Static", "Fast", 149, 139, 14, 8},
        {-1, "Button", "&Miscellanous", 7, 150, 173, 61},
        {1023, "Button", "more ambient", 20, 162, 58, 10},
        {2228, "Button", "show FPS", 100, 162, 48, 10},
        {2227, "Button", "show planet names", 20, 173, 77, 10},
        {1024, "Button", "show more stars", 100, 173, 67, 10},
        {1038, "Button", "show star dust", 20, 184, 61, 10},
        {1037, "Button", "show infos about planets", 20, 195, 94, 10},
        {1017, "Button", "Font color...", 114, 194, 47, 12},
        {1018, "Static", "", 165, 194, 9, 12, false},
        {-1, "Button", "&Camera", 7, 211, 173, 74},
        {2219, "Button", "quick travelling through solar system", 21, 224, 129, 10},
        {2220, "Button", "slowly across the system", 21, 235, 93, 10},
        {2221, "Button", "space race", 21, 245, 51, 10},
        {2222, "Button", "fly and fly and fly", 21, 255, 68, 10},
        {2223, "Button", "planet jumping", 21, 266, 61, 10},
        {-1, "Static", nullptr, 186, 35, 145, 178},
        {1035, "Static", nullptr, 294, 226, 36, 59},
        {-1, "Static", "Vantorel", 217, 223, 45, 8},
        {-1, "Static", "Orbivane", 217, 233, 45, 8},
        {2229, "Button", "&Set Default Values", 191, 248, 99, 16},
    };
    return controls;
}

const std::vector<TemplateControl>& oneAdapterDialogTemplate() {
    static const std::vector<TemplateControl> controls = {
        {-1, "Button", "Video adapter", 7, 7, 240, 51},
        {-1, "Static", "Name:", 13, 18, 33, 8},
        {2002, "Static", nullptr, 57, 18, 159, 8},
        {-1, "Static", "Rendering:", 13, 31, 36, 8},
        {2003, "Static", nullptr, 57, 31, 187, 17},
        {2009, "Button", "Display mode", 7, 58, 240, 55},
        {2010, "Static", "Display &mode for this video adapter:", 13, 68, 126, 8},
        {2011, "ComboBox", nullptr, 144, 66, 100, 133},
        {2013, "Static",
         "Note: The Automatic display mode finds a mode that works well with your current "
         "screen saver settings and video adapter.",
         13, 92, 227, 17},
        {2012, "Static", "Automatic", 184, 100, 32, 8, false},
        {2016, "Static", "%d x %d, %d bit color", 13, 126, 67, 8, false},
        {1, "Button", "OK", 143, 122, 50, 14},
        {2, "Button", "Cancel", 197, 122, 50, 14},
        {1029, "Button", "Use Desktop Settings", 144, 81, 85, 10},
    };
    return controls;
}
