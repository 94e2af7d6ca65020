#pragma once
#include "host/absent_services.h"
#include "host/system_services.h"
#include "platform/linux/drawable_sizes.h"
#include "platform/linux/x_connection.h"

// The host's system services on Linux. The command line is the one the hack
// launch chose (hack::commandLineFor); strings come from the linked-in string
// table; errors go to stderr, where XScreenSaver shows or logs them; the
// debugger output goes to stderr too when $ORBIVANE_DEBUG_OUTPUT is set (the
// frame-cost benchmark reads the frame rate from it). There is no system
// screen-saver password: the daemon locks the screen itself.
class LinuxSystemServices : public SystemServices {
public:
    LinuxSystemServices(const char* commandLine, XConnection& connection, DrawableSizes& sizes);

    // XScreenSaver runs its hacks at the priority its "nice" setting names.
    void setIdlePriority() override {}
    const char* commandLine() override { return commandLine_; }
    void initCommonControls() override {}
    std::uint32_t platformId() override;
    void setScreenSaverRunning(bool) override {}
    void sleep(std::uint32_t milliseconds) override;
    int loadString(std::uint32_t id, char* buffer, int capacity) override;
    void showErrorMessage(WindowHandle owner, const char* text, const char* caption) override;
    void debugOutput(const char* line) override;
    PasswordServices& password() override { return noPassword_; }
    std::unique_ptr<gfx::Direct3D> createDirect3D() override;

private:
    const char* commandLine_;
    XConnection& connection_;
    DrawableSizes& sizes_;
    bool debugOutput_;
    NoPasswordComponent noPassword_;
};
