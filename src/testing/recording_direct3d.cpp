/*
 * Answers adapter queries from the public adapters list that a test fills in, and creates
 * recording devices that share this object's log. Each query looks its adapter up afresh through
 * find(), so changes to the list take effect at the next call. An unknown adapter gives
 * invalidCall, or 0 where a method returns a plain value, while a known adapter lacking the
 * requested ability gives notAvailable. Queries leave no trace in the log; creating a device and
 * destroying this object do.
 */
#include "testing/recording_direct3d.h"

#include <algorithm>
#include <utility>

namespace gfx {

namespace {

bool contains(const std::vector<std::uint32_t>& formats, std::uint32_t format) {
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

bool rendersTo(const RecordingAdapter& adapter, std::uint32_t format) {
    return contains(adapter.renderFormats, format);
}

// An entry for the render format replaces the general list instead of adding to it. If
// depthFormats holds d16 and d24s8 but the entry for r5g6b5 holds only d16, then d24s8 is refused
// with r5g6b5. An empty entry refuses every depth format.
bool hasDepthFormat(const RecordingAdapter& adapter, std::uint32_t renderFormat,
                    std::uint32_t depthFormat) {
    const auto own = adapter.depthFormatsFor.find(renderFormat);
    return contains(own == adapter.depthFormatsFor.end() ? adapter.depthFormats : own->second,
                    depthFormat);
}

// An empty list means no extra limit, not that nothing fits; to refuse windows altogether,
// rendersWindowed must be false.
bool takesWindowed(const RecordingAdapter& adapter, std::uint32_t backBufferFormat) {
    return adapter.rendersWindowed && (adapter.windowedBackBuffers.empty() ||
                                       contains(adapter.windowedBackBuffers, backBufferFormat));
}

}  // namespace

RecordingDirect3D::RecordingDirect3D(std::shared_ptr<CallLog> log)
    : log_(log ? std::move(log) : std::make_shared<CallLog>()) {}

// Devices hold their own share of the log, so they can still write to it after this entry.
RecordingDirect3D::~RecordingDirect3D() { log_->record(0, CallKind::releaseDirect3D, result::ok); }

// The pointer leads into the vector and is good only until the list changes size, so callers use
// it within one call and do not keep it.
const RecordingAdapter* RecordingDirect3D::find(std::uint32_t adapter) const {
    return adapter < adapters.size() ? &adapters[adapter] : nullptr;
}

std::uint32_t RecordingDirect3D::getAdapterCount() {
    return static_cast<std::uint32_t>(adapters.size());
}

Result RecordingDirect3D::getAdapterIdentifier(std::uint32_t adapter, std::uint32_t,
                                               AdapterIdentifier& identifier) {
    const RecordingAdapter* a = find(adapter);
    if (!a) return result::invalidCall;
    identifier = a->identifier;
    return result::ok;
}

Result RecordingDirect3D::getAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) {
    const RecordingAdapter* a = find(adapter);
    if (!a) return result::invalidCall;
    mode = a->desktopMode;
    return result::ok;
}

MonitorHandle RecordingDirect3D::getAdapterMonitor(std::uint32_t adapter) {
    const RecordingAdapter* a = find(adapter);
    return a ? a->monitor : 0;
}

std::uint32_t RecordingDirect3D::getAdapterModeCount(std::uint32_t adapter) {
    const RecordingAdapter* a = find(adapter);
    return a ? static_cast<std::uint32_t>(a->modes.size()) : 0;
}

// Valid indexes run from 0 to the mode count less one: with three modes, index 3 fails. On failure
// the caller's mode is not written.
Result RecordingDirect3D::enumAdapterModes(std::uint32_t adapter, std::uint32_t index,
                                           DisplayMode& mode) {
    const RecordingAdapter* a = find(adapter);
    if (!a || index >= a->modes.size()) return result::invalidCall;
    mode = a->modes[index];
    return result::ok;
}

Result RecordingDirect3D::getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType,
                                        DeviceCaps& caps) {
    const RecordingAdapter* a = find(adapter);
    if (!a) return result::invalidCall;
    // Searched with find() because the adapter is const and a missing kind must be reported, not
    // added with empty caps.
    const auto kind = a->deviceKinds.find(deviceType);
    if (kind == a->deviceKinds.end()) return result::notAvailable;
    caps = kind->second;
    return result::ok;
}

Result RecordingDirect3D::checkDeviceType(std::uint32_t adapter, std::uint32_t deviceType,
                                          std::uint32_t displayFormat,
                                          std::uint32_t backBufferFormat, bool windowed) {
    const RecordingAdapter* a = find(adapter);
    if (!a) return result::invalidCall;
    // Both formats must be render formats even in full screen; the windowed list can only narrow
    // that choice, not widen it.
    const bool fits = a->deviceKinds.count(deviceType) > 0 && rendersTo(*a, displayFormat) &&
                      rendersTo(*a, backBufferFormat) &&
                      (!windowed || takesWindowed(*a, backBufferFormat));
    return fits ? result::ok : result::notAvailable;
}

Result RecordingDirect3D::checkDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType,
                                            std::uint32_t adapterFormat, std::uint32_t usage,
                                            std::uint32_t, std::uint32_t checkFormat) {
    const RecordingAdapter* a = find(adapter);
    if (!a) return result::invalidCall;
    bool fits = a->deviceKinds.count(deviceType) > 0 && rendersTo(*a, adapterFormat);
    // The checked format matters only for depth-stencil usage; for other usages the answer rests
    // on the device kind and the adapter format. The depth list is chosen by adapter format here,
    // but by render target format in checkDepthStencilMatch().
    if (usage & Usage::depthStencil) fits = fits && hasDepthFormat(*a, adapterFormat, checkFormat);
    return fits ? result::ok : result::notAvailable;
}

Result RecordingDirect3D::checkDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                                 std::uint32_t adapterFormat,
                                                 std::uint32_t renderTargetFormat,
                                                 std::uint32_t depthStencilFormat) {
    const RecordingAdapter* a = find(adapter);
    if (!a) return result::invalidCall;
    // A depth format listed in both depthFormats and unmatchedDepthFormats passes
    // checkDeviceFormat() but fails here, which lets a test reach a caller's fallback after a good
    // format check.
    const bool fits = a->deviceKinds.count(deviceType) > 0 && rendersTo(*a, adapterFormat) &&
                      rendersTo(*a, renderTargetFormat) &&
                      hasDepthFormat(*a, renderTargetFormat, depthStencilFormat) &&
                      !contains(a->unmatchedDepthFormats, depthStencilFormat);
    return fits ? result::ok : result::notAvailable;
}

// Checks only the adapter and the device kind. Formats and windowed mode are not compared with the
// adapter, so a test that wants creation to fail over those must use the cue.
Result RecordingDirect3D::createDevice(std::uint32_t adapter, std::uint32_t deviceType,
                                       WindowHandle, std::uint32_t behaviour,
                                       const PresentParameters& parameters,
                                       std::unique_ptr<Device>& device) {
    device.reset();
    const RecordingAdapter* a = find(adapter);
    Result r = result::invalidCall;
    if (a) {
        // The cue is asked only once the adapter and kind are known, so a call refused earlier
        // does not use up a planned failure.
        r = a->deviceKinds.count(deviceType) > 0 ? deviceCreation.next()
                                                 : result::notAvailable;
    }
    int id = -1;
    if (succeeded(r)) {
        auto created = std::make_unique<RecordingDevice>(log_, parameters);
        id = created->id();
        // Runs while the device is still owned here, so cues set by the hook are in place before
        // the caller's first call. The hook may be empty, and calling an empty std::function would
        // throw.
        if (configureDevice) configureDevice(*created);
        device = std::move(created);
    }
    return log_->record(id, CallKind::createDevice, r, 0, adapter, deviceType, behaviour,
                        static_cast<std::uint32_t>(parameters.windowed));
}

}  // namespace gfx
