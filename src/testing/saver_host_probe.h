/*
 * Forwards to the private members of one SaverHost, which has to name this class a friend for it
 * to compile. The state accessors return references or pointers to the host's own fields, so a
 * test can set a field up before it runs a step and see afterwards what the step changed. The step
 * methods call the host's own ones with the arguments unchanged and add no checks.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "host/saver_host.h"

// The unit tests' one view of a host's inner state and steps, so that the
// host keeps its fields private and a rename edits this file, not every test.
class SaverHostProbe {
public:
    // Keeps a reference only, so the host must outlive the probe.
    explicit SaverHostProbe(SaverHost& host) : host_(host) {}

    // State.
    RunMode& runMode() { return host_.runMode_; }
    WindowHandle& parentWindow() { return host_.parentWindow_; }
    bool& windowed() { return host_.windowed_; }
    bool& allScreensSame() { return host_.allScreensSame_; }
    bool& desktopMode() { return host_.desktopMode_; }
    bool& errorPending() { return host_.errorPending_; }
    Result& errorCode() { return host_.errorCode_; }
    // A bare pointer to the host's text: it carries no capacity, so a test that writes through it
    // has to know the host's limit.
    char* errorText() { return host_.errorText_; }
    char* registryKeyPath() { return host_.registryKeyPath_; }
    MonitorList& monitors() { return host_.monitors_; }
    AdapterList& adapters() { return host_.adapters_; }
    ScreenOutput* outputs() { return host_.outputs_; }
    std::uint32_t& outputCount() { return host_.outputCount_; }
    // The owning pointer itself, so a test can put in its own Direct3D object; assigning one
    // destroys the object the host held.
    std::unique_ptr<gfx::Direct3D>& direct3D() { return host_.direct3D_; }
    Rect& screenArea() { return host_.screenArea_; }
    Rect& renderArea() { return host_.renderArea_; }
    double& appTime() { return host_.appTime_; }
    float& elapsedTime() { return host_.elapsedTime_; }
    float& framesPerSecond() { return host_.framesPerSecond_; }
    std::uint32_t& frameCount() { return host_.frameCount_; }
    std::uint32_t& mouseMoves() { return host_.mouseMoves_; }
    bool& checkingPassword() { return host_.checkingPassword_; }

    // Steps.
    Result runFrameLoop() { return host_.runFrameLoop(); }
    void drawFrame() { host_.drawFrame(); }
    void animateMessageBox() { host_.animateMessageBox(); }
    void shutDown() { host_.shutDown(); }
    Result setUpDevices() { return host_.setUpDevices(); }
    void setProjection(float nearPlane, float farPlane) {
        host_.setProjection(nearPlane, farPlane);
    }
    void selectOutput(std::uint32_t index) { host_.selectOutput(index); }
    void releaseDevices() { host_.releaseDevices(); }
    void readScreenSettings(SettingsStore& store, StoreKey key) {
        host_.readScreenSettings(store, key);
    }
    void writeScreenSettings(SettingsStore& store, StoreKey key) {
        host_.writeScreenSettings(store, key);
    }

private:
    SaverHost& host_;
};
