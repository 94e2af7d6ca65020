#include "host/saver_host.h"

// False when start-up must end: the list could not be built or no adapter
// has a device kind with a usable mode.
bool SaverHost::listAdapters() {
    const Result listed = enumerateAdapters(*direct3D_, monitors_, adapters_, deviceAcceptance());
    if (failed(listed)) {
        recordError(listed);
        return false;
    }
    for (std::uint32_t a = 0; a < adapters_.count; ++a) {
        const AdapterRecord* adapter = adapters_.find(static_cast<std::int32_t>(a));
        if (adapter && (adapter->hardwareUsable || adapter->softwareUsable)) return true;
    }
    recordError(result::noCompatibleDevices);
    return false;
}

DeviceAcceptance SaverHost::deviceAcceptance() {
    return [this](const gfx::DeviceCaps& caps, std::uint32_t behaviour, std::uint32_t format) {
        return acceptDevice(caps, behaviour, format);
    };
}

// The adapter of the first monitor with a hardware device, else of the last
// one with a software device; -1 for none.
std::int32_t SaverHost::findFirstUsableAdapter() const {
    std::int32_t software = -1;
    for (std::uint32_t i = 0; i < monitors_.count; ++i) {
        const std::int32_t index = monitors_.records[i].adapterIndex;
        const AdapterRecord* adapter = adapters_.find(index);
        if (!adapter) continue;
        if (adapter->hardwareUsable) return index;
        if (adapter->softwareUsable) software = index;
    }
    return software;
}
