#pragma once
#include <cstdint>
#include <memory>

#include "core/clock.h"
#include "core/handles.h"
#include "core/rect.h"
#include "core/result.h"
#include "display/adapter_enumeration.h"
#include "display/adapter_records.h"
#include "display/monitors.h"
#include "display/screen_output.h"
#include "gfx/device.h"
#include "host/dialog_system.h"
#include "host/frame_timer.h"
#include "host/pinned_clock.h"
#include "host/run_mode.h"
#include "host/system_services.h"
#include "host/window_system.h"
#include "settings/settings_store.h"

// The platform services one host works with; the entry point owns them.
struct HostServices {
    SystemServices& system;
    WindowSystem& windows;
    FrameTimer& timer;
    MultiMonitor& monitors;
    SettingsStore& store;
    DialogSystem& dialogs;
};

// The screen-saver host: run mode, windows, frame loop, devices, errors. The
// application plugs in through the virtual operations, whose base versions do
// nothing and succeed.
class SaverHost {
public:
    static constexpr int maxOutputs = 9;
    static constexpr int titleCapacity = 200;
    static constexpr int errorTextCapacity = 400;
    static constexpr std::uint32_t previewTimerId = 1;

    explicit SaverHost(const HostServices& services);
    virtual ~SaverHost();
    SaverHost(const SaverHost&) = delete;
    SaverHost& operator=(const SaverHost&) = delete;

    // The one host of the process, for the window and dialog procedures.
    static SaverHost* current();

    virtual Result prepare(ModuleHandle instance);
    virtual Result execute();
    virtual void showSettingsDialog() {}
    virtual void loadUserSettings() {}
    virtual void paintMessageArea(WindowHandle window, PaintContext context);
    virtual std::intptr_t handleWindowMessage(const WindowMessage& message);
    virtual void refreshFrameStatistics();
    virtual bool messageTextFor(Result code, char* buffer, int capacity);
    virtual void selectScreenResources(std::uint32_t /*outputIndex*/) {}
    virtual Result initializeOnce() { return result::ok; }
    virtual Result acceptDevice(const gfx::DeviceCaps& /*caps*/, std::uint32_t /*behaviour*/,
                                std::uint32_t /*format*/) {
        return result::ok;
    }
    virtual Result onDeviceCreated(gfx::Device& /*device*/) { return result::ok; }
    virtual Result beforeDeviceSetUp() { return result::ok; }
    virtual Result beginDeviceUse() { return result::ok; }
    virtual Result createSceneResources() { return result::ok; }
    virtual Result advanceScene() { return result::ok; }
    virtual Result renderScene() { return result::ok; }
    virtual Result releaseSceneResources() { return result::ok; }
    virtual Result endDeviceUse() { return result::ok; }
    virtual Result cleanUpOnExit() { return result::ok; }

    // Tests and picture tools: the frames step this clock, which the timer and
    // the scene must read, and the debugger output says when the moment is drawn.
    void pinClock(PinnedClock& clock) { pinnedClock_ = &clock; }

    RunMode runMode() const { return runMode_; }
    WindowHandle mainWindow() const { return mainWindow_; }
    bool errorPending() const { return errorPending_; }
    Result errorCode() const { return errorCode_; }

protected:
    // What the application shares with the host.
    const HostServices& services() const { return services_; }
    WindowHandle parentWindow() const { return parentWindow_; }
    // The selected output's device and area; the device is null between frames.
    gfx::Device* currentDevice() const { return currentDevice_; }
    const Rect& renderArea() const { return renderArea_; }
    double appTime() const { return appTime_; }
    float framesPerSecond() const { return framesPerSecond_; }
    const char* registryKeyPath() const { return registryKeyPath_; }
    void setRegistryKeyPath(const char* path);
    // The title of message boxes and the preview, from the string table.
    void loadTitle(std::uint32_t stringId);
    // "Use Desktop Settings": the configuration dialog's settings include it.
    bool& desktopModeSetting() { return desktopMode_; }

    void setProjection(float nearPlane, float farPlane);
    // Per-screen display settings, read and written at the end of the
    // settings passes; a fall-back mode is stored at once.
    void readScreenSettings(SettingsStore& store, StoreKey settingsKey);
    void writeScreenSettings(SettingsStore& store, StoreKey settingsKey);
    // The display-settings dialog over the adapter records, owned by `owner`.
    void showDisplaySettings(WindowHandle owner);

private:
    friend class SaverHostProbe;  // the unit tests' one view of the host's inner state

    // Start-up and run.
    void setRunModeFromCommandLine();
    Result createModeWindows();
    void runPreviewPause();
    void recordError(Result code);

    // Frame loop.
    Result runFrameLoop();
    bool windowsGone();
    void drawFrame();
    bool prepareOutputForDrawing(ScreenOutput& output);
    void presentOutputs();
    void reportPinnedMoment();

    // Input and shutdown.
    void handleMouseMove(std::intptr_t lParam);
    void requestEnd();
    void shutDown();

    // The system's screen-saver password.
    void loadPasswordHook();
    void checkPasswordAndEnd();
    void restoreSaverWindows();
    void remakeDevicesAfterRejection();
    void unloadPasswordHook();
    void runPasswordChange();

    // Adapters and devices.
    bool listAdapters();
    DeviceAcceptance deviceAcceptance();
    Result setUpDevices();
    void setUpFullScreenOutputs();
    void setUpWindowedOutput();
    void placeMonitors();
    void beginOutputs();
    void beginOutput(std::uint32_t index);
    std::int32_t findFirstUsableAdapter() const;
    Result createFullScreenDevice(ScreenOutput& output);
    Result createWindowedDevice(ScreenOutput& output);
    bool findWindowedFormat(std::uint32_t adapterIndex, const AdapterRecord& adapter,
                            WindowedChoice& choice);
    void reportDevice(const ScreenOutput& output);
    void rememberFallbackMode(AdapterRecord& adapter, gfx::DisplayMode mode);

    // Outputs.
    void selectOutput(std::uint32_t index);
    void releaseDevices();
    void giveUpDevices();

    // Errors.
    Result showErrorBox(Result code);
    void animateMessageBox();
    float messageBoxTimeStep();
    void stepMessageBox(MonitorRecord& monitor, float dt);
    Rect messageArea(const MonitorRecord& monitor);
    MonitorRecord* monitorOfWindow(WindowHandle window);

    // Painting.
    void paintWindow(WindowHandle window);
    void paintWindowContents(WindowHandle window, PaintContext context);

    HostServices services_;

    RunMode runMode_ = RunMode::Settings;
    WindowHandle mainWindow_ = 0;
    WindowHandle parentWindow_ = 0;
    ModuleHandle instance_ = 0;
    bool allScreensSame_ = false;
    bool previewWaiting_ = false;
    std::uint32_t mouseMoves_ = 0;
    bool legacyPassword_ = false;
    bool checkingPassword_ = false;
    bool passwordLibraryLoaded_ = false;
    bool passwordCheckLoaded_ = false;
    bool windowed_ = false;
    bool desktopMode_ = false;
    bool errorPending_ = false;
    Result errorCode_ = result::ok;
    char errorText_[errorTextCapacity] = {};
    MonitorList monitors_;
    ScreenOutput outputs_[maxOutputs];
    std::uint32_t outputCount_ = 0;
    AdapterList adapters_;
    std::unique_ptr<gfx::Direct3D> direct3D_;
    gfx::Device* currentDevice_ = nullptr;
    Rect screenArea_;
    Rect renderArea_;
    gfx::SurfaceDescription backBufferDescription_;
    char title_[titleCapacity] = "Screen Saver";
    char registryKeyPath_[titleCapacity] = {};
    // Double: a float loses the frame's resolution within hours, and savers run for days.
    double appTime_ = 0;
    float elapsedTime_ = 0;
    float framesPerSecond_ = 0;

    // Frame-rate measurement.
    std::uint32_t frameCount_ = 0;
    float lastMeasurementTime_ = 0;

    // The pinned clock, when pictures of one moment are taken, and how many
    // frames at that moment have been presented.
    PinnedClock* pinnedClock_ = nullptr;
    std::uint32_t pinnedFramesPresented_ = 0;

    // Millisecond clock at the previous message-box step; 0 before the first.
    std::uint32_t lastMessageBoxStepMs_ = 0;

    // Last mouse position seen by any saver window.
    std::int32_t lastMouseX_ = -1;
    std::int32_t lastMouseY_ = -1;
};
