/*
 * Creates the device for one screen output, exclusive or in a window, and describes it on the
 * debugger output. Both paths look up the output's adapter, choose one of its devices, fill the
 * output's presentation and pass it to createDevice; the frame code resets a lost device with the
 * same structure. Full screen retries mode by mode, while a window settles its back-buffer format
 * before a single attempt. The caller sets the output's adapterIndex and the adapter's window
 * beforehand, and clears the output when a failure comes back.
 */
#include "display/device_report.h"
#include "display/mode_choice.h"
#include "display/presentation.h"
#include "host/saver_host.h"

namespace {

// Back-buffer formats a window's device falls back to, in order, when the
// desktop's own format does not work.
constexpr std::uint32_t windowedFallbackFormats[] = {gfx::Format::a8r8g8b8, gfx::Format::x8r8g8b8,
                                                     gfx::Format::a1r5g5b5, gfx::Format::r5g6b5};

}  // namespace

// The chosen mode first, then smaller ones until a device is made; a mode
// reached by falling back is remembered for the next run.
Result SaverHost::createFullScreenDevice(ScreenOutput& output) {
    AdapterRecord* adapter = adapters_.find(static_cast<std::int32_t>(output.adapterIndex));
    if (!adapter || adapter->deviceCount == 0 || !direct3D_) return result::fail;
    const std::int32_t chosen = chooseFullScreenDevice(*adapter);
    if (chosen < 0) return result::noHardwareDevice;
    DeviceRecord& device = adapter->devices[chosen];
    device.currentMode = chooseFullScreenMode(*adapter, device, desktopMode_);

    bool fellBack = false;
    for (;;) {
        // Looked up again on each pass, because currentMode is the loop's cursor and a retry must
        // not reuse the mode that failed.
        const ModeRecord& mode = device.modes[device.currentMode];
        output.monitorIndex = static_cast<std::uint32_t>(adapter->monitorIndex);
        output.deviceType = device.kind;
        output.behaviour = mode.behaviour;
        output.presentation = fullScreenPresentation(mode, adapter->window);
        Result r = direct3D_->createDevice(output.adapterIndex, device.kind, mainWindow_,
                                           mode.behaviour, output.presentation, output.device);
        if (succeeded(r)) {
            // A device counts as made only when onDeviceCreated also succeeds. Otherwise it is
            // released here, and its failure leads to a smaller mode just as a failed createDevice
            // does.
            r = onDeviceCreated(*output.device);
            if (failed(r)) output.device.reset();
        }
        if (succeeded(r)) break;
        fellBack = true;
        // With no smaller mode left, the caller gets the error of the last attempt.
        if (!findSmallerMode(device)) return r;
    }
    const ModeRecord& used = device.modes[device.currentMode];
    // If 1600x1200 fails and 1280x960 works, 1280x960 is stored; a first choice that works leaves
    // the stored settings alone.
    if (fellBack)
        rememberFallbackMode(*adapter, gfx::DisplayMode{used.width, used.height, 0, used.format});
    reportDevice(output);
    return result::ok;
}

Result SaverHost::createWindowedDevice(ScreenOutput& output) {
    AdapterRecord* adapter = adapters_.find(static_cast<std::int32_t>(output.adapterIndex));
    if (!adapter || !direct3D_) return result::fail;
    // Cleared first, so a failed choice does not leave an earlier device index behind.
    adapter->currentDevice = AdapterRecord::noDevice;
    const std::int32_t chosen = chooseWindowedDevice(*adapter);
    if (chosen < 0) return result::noHardwareDevice;
    // Set before the format search, which receives the adapter but not the chosen index.
    adapter->currentDevice = static_cast<std::uint32_t>(chosen);

    WindowedChoice choice;
    if (!findWindowedFormat(output.adapterIndex, *adapter, choice)) return result::fail;
    output.monitorIndex = static_cast<std::uint32_t>(adapter->monitorIndex);
    output.deviceType = adapter->devices[chosen].kind;
    output.behaviour = choice.behaviour;
    output.presentation = windowedPresentation(choice, adapter->window);
    const Result r = direct3D_->createDevice(output.adapterIndex, output.deviceType, mainWindow_,
                                             output.behaviour, output.presentation,
                                             output.device);
    if (failed(r)) return r;
    reportDevice(output);
    return result::ok;
}

// The desktop's format, else the first fall-back format that works.
bool SaverHost::findWindowedFormat(std::uint32_t adapterIndex, const AdapterRecord& adapter,
                                   WindowedChoice& choice) {
    const DeviceAcceptance accept = deviceAcceptance();
    // The choice carries the format into each check and the result out: on success it holds the
    // format that passed, and the caller takes the behaviour from it too.
    choice.backBufferFormat = adapter.desktopMode.format;
    if (succeeded(checkWindowedFormat(*direct3D_, adapterIndex, adapter, choice, accept)))
        return true;
    for (std::uint32_t format : windowedFallbackFormats) {
        choice.backBufferFormat = format;
        if (succeeded(checkWindowedFormat(*direct3D_, adapterIndex, adapter, choice, accept)))
            return true;
    }
    // The choice still holds the last format tried, so the caller must not use it.
    return false;
}

// One line on the debugger output: which monitor, adapter, kind and mode.
void SaverHost::reportDevice(const ScreenOutput& output) {
    DeviceFacts facts;
    facts.monitorIndex = static_cast<std::int32_t>(output.monitorIndex);
    // A monitor index of -1 became 4294967295 when stored unsigned, so this check also keeps it
    // from reaching the records.
    if (output.monitorIndex < monitors_.count)
        facts.monitor = &monitors_.records[output.monitorIndex];
    facts.adapterIndex = output.adapterIndex;
    facts.adapter = adapters_.find(static_cast<std::int32_t>(output.adapterIndex));
    facts.kind = output.deviceType;
    facts.windowed = output.presentation.windowed != 0;
    gfx::SurfaceDescription backBuffer;
    // Size and format come from the device's actual back buffer, not from the presentation asked
    // for.
    if (output.device && succeeded(output.device->getBackBufferDescription(backBuffer))) {
        facts.width = backBuffer.width;
        facts.height = backBuffer.height;
        facts.format = backBuffer.format;
    }
    char line[512];
    describeDevice(facts, line, sizeof line);
    services_.system.debugOutput(line);
}
