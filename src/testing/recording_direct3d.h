#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "testing/call_log.h"
#include "gfx/device.h"
#include "testing/recording_device.h"
#include "testing/result_cues.h"

// A Direct3D object with adapters set up by the test. Its devices are
// RecordingDevices writing to the object's log.
namespace gfx {

struct RecordingAdapter {
    AdapterIdentifier identifier;
    DisplayMode desktopMode{1024, 768, 60, Format::x8r8g8b8};
    MonitorHandle monitor = 0;
    std::vector<DisplayMode> modes;
    // The device kinds the adapter offers, by DeviceType, with their caps.
    std::map<std::uint32_t, DeviceCaps> deviceKinds;
    // Display and back-buffer formats the kinds render to.
    std::vector<std::uint32_t> renderFormats{Format::x8r8g8b8, Format::r5g6b5};
    bool rendersWindowed = true;
    // Back-buffer formats a device in a window takes; empty: every render format.
    std::vector<std::uint32_t> windowedBackBuffers;
    // Depth-stencil formats that pass the format and match checks, with any
    // render format that has no entry of its own in depthFormatsFor.
    std::vector<std::uint32_t> depthFormats{Format::d16, Format::d24s8};
    std::map<std::uint32_t, std::vector<std::uint32_t>> depthFormatsFor;
    // Depth-stencil formats that pass the format check but fail the match check.
    std::vector<std::uint32_t> unmatchedDepthFormats;
};

class RecordingDirect3D : public Direct3D {
public:
    explicit RecordingDirect3D(std::shared_ptr<CallLog> log = std::make_shared<CallLog>());
    // Logged as releaseDirect3D on device 0.
    ~RecordingDirect3D() override;
    RecordingDirect3D(const RecordingDirect3D&) = delete;
    RecordingDirect3D& operator=(const RecordingDirect3D&) = delete;

    std::vector<RecordingAdapter> adapters;
    FailCue deviceCreation;
    // Called with every device it creates, before handing it out, so a test
    // can give it cues.
    std::function<void(RecordingDevice&)> configureDevice;

    CallLog& log() { return *log_; }
    const std::shared_ptr<CallLog>& sharedLog() const { return log_; }

    std::uint32_t getAdapterCount() override;
    Result getAdapterIdentifier(std::uint32_t adapter, std::uint32_t flags,
                                AdapterIdentifier& identifier) override;
    Result getAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) override;
    MonitorHandle getAdapterMonitor(std::uint32_t adapter) override;
    std::uint32_t getAdapterModeCount(std::uint32_t adapter) override;
    Result enumAdapterModes(std::uint32_t adapter, std::uint32_t index,
                            DisplayMode& mode) override;
    Result getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType,
                         DeviceCaps& caps) override;
    Result checkDeviceType(std::uint32_t adapter, std::uint32_t deviceType,
                           std::uint32_t displayFormat, std::uint32_t backBufferFormat,
                           bool windowed) override;
    Result checkDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType,
                             std::uint32_t adapterFormat, std::uint32_t usage,
                             std::uint32_t resourceType, std::uint32_t checkFormat) override;
    Result checkDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                  std::uint32_t adapterFormat, std::uint32_t renderTargetFormat,
                                  std::uint32_t depthStencilFormat) override;
    // Logged as createDevice on the new device's id (-1 when it fails), with
    // adapter, device type, behaviour and the windowed flag.
    Result createDevice(std::uint32_t adapter, std::uint32_t deviceType, WindowHandle focusWindow,
                        std::uint32_t behaviour, const PresentParameters& parameters,
                        std::unique_ptr<Device>& device) override;

private:
    const RecordingAdapter* find(std::uint32_t adapter) const;

    std::shared_ptr<CallLog> log_;
};

}  // namespace gfx
