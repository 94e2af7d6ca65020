#pragma once
#include <cstdint>

#include "core/control_surface.h"
#include "settings/saver_settings.h"

// What the configuration dialog works on: the one record, the settings key, and
// the display-settings dialog.
class SettingsDialogHost {
public:
    virtual ~SettingsDialogHost() = default;
    virtual SaverSettings& settings() = 0;
    virtual void storeSettings() = 0;
    virtual bool readStoredSettings() = 0;
    virtual void showDisplaySettings(WindowHandle owner) = 0;
};

// The system's own dialogs the configuration dialog opens.
class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    // The file-open dialog for a sound file; false, and the path as it was, when
    // the user cancels.
    virtual bool chooseSoundFile(char (&path)[SaverSettings::pathCapacity], WindowHandle owner) = 0;
    // The colour dialog; false when the user cancels.
    virtual bool chooseColour(FontColour& colour, WindowHandle owner) = 0;
    virtual void openWebPage(const char* address) = 0;
};

// How the colour swatch beside "Font color..." is drawn.
struct SwatchLook {
    bool showsColour = false;  // false: a grey frame over the window background
    FontColour frame;
    FontColour fill;
};

// The rules of the configuration dialog (106) over its controls. Most controls
// reach the record only on OK; the colour and the chosen sound file change it at
// once, and Cancel reads the stored settings back.
class SettingsDialog {
public:
    static constexpr char homePageAddress[] = "https://orbivane.vantorel.example/";

    SettingsDialog(SettingsDialogHost& host, CommonDialogs& common);

    void initialise(ControlSurface& controls);
    void command(ControlSurface& controls, int id);
    SwatchLook swatchLook(ControlSurface& controls);
    void mouseMoved(ControlSurface& controls, std::int32_t screenX, std::int32_t screenY);
    void leftButtonDown(ControlSurface& controls, std::int32_t screenX, std::int32_t screenY);

private:
    void confirm(ControlSurface& controls);
    void cancel(ControlSurface& controls);
    void defaultAudioClicked(ControlSurface& controls);
    void customAudioClicked(ControlSurface& controls);
    void browseSoundFile(ControlSurface& controls);
    void chooseFontColour(ControlSurface& controls);
    void planetInfoClicked(ControlSurface& controls);
    void muteAll(ControlSurface& controls);
    void setDefaultValues(ControlSurface& controls);

    SettingsDialogHost& host_;
    CommonDialogs& common_;
};
