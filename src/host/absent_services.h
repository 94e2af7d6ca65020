#pragma once
#include "display/user_library.h"
#include "host/dialog_system.h"
#include "host/password_services.h"

// What a platform answers for the Windows services it does not have, for any
// binding to use as it is.

// No screen-saver password component: neither library loads. Such a
// platform reports versionPlatform::systemLocksTheScreen.
class NoPasswordComponent final : public PasswordServices {
public:
    bool loadPasswordLibrary() override { return false; }
    bool findPasswordCheck() override { return false; }
    bool verifyPassword(WindowHandle) override { return true; }
    void unloadPasswordLibrary() override {}
    bool loadChangeLibrary() override { return false; }
    bool changePassword(WindowHandle) override { return false; }
    void unloadChangeLibrary() override {}
};

// A user library without the multi-monitor calls (no MonitorFromRect and the
// rest), so the desktop is one monitor over the screen; a binding writes the
// calls every library has.
class UserLibraryWithoutMonitorCalls : public UserLibrary {
public:
    bool moduleLoaded() override { return false; }
    bool hasFunction(const char*) override { return false; }
    MonitorHandle monitorFromRect(const Rect&, std::uint32_t) override { return 0; }
    MonitorHandle monitorFromWindow(WindowHandle, std::uint32_t) override { return 0; }
    bool getMonitorInfo(MonitorHandle, MonitorInfo*) override { return false; }
    bool enumDisplayDevices(const char*, std::uint32_t, DisplayDevice*, std::uint32_t) override {
        return false;
    }
};

// No common dialogs: a file or colour chooser is cancelled at once, and no
// web page opens.
class NoCommonDialogs final : public CommonDialogs {
public:
    bool chooseSoundFile(char (&)[SaverSettings::pathCapacity], WindowHandle) override {
        return false;
    }
    bool chooseColour(FontColour&, WindowHandle) override { return false; }
    void openWebPage(const char*) override {}
};
