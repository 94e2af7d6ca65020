/*
 * Fills an AdapterList with what each Direct3D adapter can do, and answers the same questions for
 * a device in a window. enumerateAdapters gives each adapter a record and describeAdapter fills
 * it: the monitor link, then one sorted collection of modes, then a DeviceRecord for each device
 * kind that can render at least one of them. chooseBehaviour and chooseDepthFormat settle the
 * creation values for a format; checkWindowedFormat runs them again for the kind in use, so it
 * needs an enumerated adapter. The desktop's format must stay first in the collection, because
 * windowed rendering is judged from that entry.
 */
#include "display/adapter_enumeration.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::uint32_t smallestWidth = 640;
constexpr std::uint32_t smallestHeight = 400;
constexpr std::uint32_t requiredDepthBits = 16;
constexpr std::uint32_t requiredStencilBits = 0;
// The order decides the device index: hardware is tried first, so it takes slot 0 whenever it has
// a mode.
constexpr std::uint32_t deviceKinds[] = {gfx::DeviceType::hardware, gfx::DeviceType::software};

// The modes of one adapter, each size and format once, and the formats they
// use, the desktop's first.
struct ModeCollection {
    static constexpr std::uint32_t modeCapacity = 100;
    static constexpr std::uint32_t formatCapacity = 20;
    ModeRecord modes[modeCapacity];
    std::uint32_t modeCount = 0;
    std::uint32_t formats[formatCapacity] = {};
    std::uint32_t formatCount = 0;

    bool hasFormat(std::uint32_t format) const {
        return std::find(formats, formats + formatCount, format) != formats + formatCount;
    }
    // A new format past the 20th is dropped silently; its modes stay in the collection, but
    // addDeviceKind finds no index for them and leaves them out.
    void addFormat(std::uint32_t format) {
        if (!hasFormat(format) && formatCount < formatCapacity) formats[formatCount++] = format;
    }
    bool hasMode(const gfx::DisplayMode& m) const {
        return std::any_of(modes, modes + modeCount, [&](const ModeRecord& c) {
            return c.width == m.width && c.height == m.height && c.format == m.format;
        });
    }
};

// What a kind can do with one format of the collection.
struct FormatUse {
    bool ok = false;
    std::uint32_t behaviour = 0;
    std::uint32_t depthFormat = 0;
};

struct DepthCandidate {
    std::uint32_t format;
    std::uint32_t maxDepthBits;    // tried when the required depth bits are at most this
    std::uint32_t maxStencilBits;  // and the required stencil bits at most this
};

constexpr DepthCandidate depthCandidates[] = {
    {gfx::Format::d16, 16, 0},   {gfx::Format::d15s1, 15, 1},   {gfx::Format::d24x8, 24, 0},
    {gfx::Format::d24s8, 24, 8}, {gfx::Format::d24x4s4, 24, 4}, {gfx::Format::d32, 32, 0},
};

void collectModes(gfx::Direct3D& direct3D, std::uint32_t adapter, std::uint32_t desktopFormat,
                  ModeCollection& collection) {
    // Goes in before the modes are read, even if none of them uses it, so formats[0] is the
    // desktop's and formatCount is at least 1.
    collection.addFormat(desktopFormat);
    const std::uint32_t count = direct3D.getAdapterModeCount(adapter);
    for (std::uint32_t i = 0; i < count && collection.modeCount < ModeCollection::modeCapacity;
         ++i) {
        gfx::DisplayMode m;
        if (failed(direct3D.enumAdapterModes(adapter, i, m))) continue;
        // Both sides must reach the minimum: 640 x 400 is kept, 640 x 350 is dropped.
        if (m.width < smallestWidth || m.height < smallestHeight || collection.hasMode(m))
            continue;
        ModeRecord& kept = collection.modes[collection.modeCount++];
        // Behaviour and depth format depend on the device kind, so they stay 0 here and
        // addDeviceKind sets them in its own copy.
        kept = ModeRecord{m.width, m.height, m.format, 0, 0};
        collection.addFormat(m.format);
    }
    // Sorted once here; addDeviceKind copies in this order, so each device's list is sorted too.
    std::sort(collection.modes, collection.modes + collection.modeCount,
              [](const ModeRecord& a, const ModeRecord& b) { return compareModes(a, b) < 0; });
}

// Judges full-screen use, with the same format for display and back buffer. The found flag is set
// as soon as Direct3D accepts the kind with one format, before behaviour and depth are tried;
// found without usable therefore means that the kind exists but has no mode it can render.
FormatUse useOfFormat(gfx::Direct3D& direct3D, std::uint32_t adapterIndex, AdapterRecord& adapter,
                      const DeviceRecord& device, std::uint32_t format,
                      const DeviceAcceptance& accept) {
    FormatUse use;
    if (failed(direct3D.checkDeviceType(adapterIndex, device.kind, format, format, false)))
        return use;
    (device.kind == gfx::DeviceType::hardware ? adapter.hardwareFound : adapter.softwareFound) =
        true;
    if (!chooseBehaviour(device.caps, format, accept, use.behaviour)) return use;
    use.ok = chooseDepthFormat(direct3D, adapterIndex, device.kind, format, use.depthFormat);
    return use;
}

// Fills the next device slot for one kind; keeps it when the kind has a mode.
void addDeviceKind(gfx::Direct3D& direct3D, std::uint32_t adapterIndex, AdapterRecord& adapter,
                   const ModeCollection& collection, std::uint32_t kind,
                   const DeviceAcceptance& accept) {
    // The slot is claimed only when deviceCount rises at the end. If hardware has no mode, the
    // count stays 0 and the software kind overwrites slot 0.
    DeviceRecord& device = adapter.devices[adapter.deviceCount];
    device = DeviceRecord{};
    device.kind = kind;
    direct3D.getDeviceCaps(adapterIndex, kind, device.caps);

    // uses[f] belongs to formats[f]; checking by format means that 40 modes in 2 formats need 2
    // rounds of checks, not 40.
    FormatUse uses[ModeCollection::formatCapacity];
    for (std::uint32_t f = 0; f < collection.formatCount; ++f)
        uses[f] = useOfFormat(direct3D, adapterIndex, adapter, device, collection.formats[f],
                              accept);

    for (std::uint32_t m = 0; m < collection.modeCount; ++m) {
        const ModeRecord& mode = collection.modes[m];
        const std::uint32_t f = static_cast<std::uint32_t>(
            std::find(collection.formats, collection.formats + collection.formatCount,
                      mode.format) -
            collection.formats);
        // f equals formatCount when the format was not stored, which must be ruled out before
        // uses[f] is read.
        if (f == collection.formatCount || !uses[f].ok ||
            device.modeCount == DeviceRecord::modeCapacity)
            continue;
        device.modes[device.modeCount++] =
            ModeRecord{mode.width, mode.height, mode.format, uses[f].behaviour,
                       uses[f].depthFormat};
    }
    // The desktop's format comes first in the collection.
    device.canRenderWindowed = uses[0].ok && (device.caps.caps2 & gfx::Caps2::canRenderWindowed);
    if (device.modeCount == 0) return;
    ++adapter.deviceCount;
    (kind == gfx::DeviceType::hardware ? adapter.hardwareUsable : adapter.softwareUsable) = true;
}

// Writes the link in both directions, stopping at the first monitor with the handle. With no match
// nothing is written, so the adapter keeps the -1 that describeAdapter set beforehand.
void linkMonitor(gfx::Direct3D& direct3D, std::uint32_t adapterIndex, AdapterRecord& adapter,
                 MonitorList& monitors) {
    const MonitorHandle handle = direct3D.getAdapterMonitor(adapterIndex);
    if (handle == 0) return;
    for (std::uint32_t i = 0; i < monitors.count; ++i) {
        if (monitors.records[i].monitorHandle != handle) continue;
        adapter.monitorIndex = static_cast<std::int32_t>(i);
        monitors.records[i].adapterIndex = static_cast<std::int32_t>(adapterIndex);
        return;
    }
}

// Resets the device count, current device, leaveBlack and monitor link, but leaves the chosen mode
// and hardwareDisabled alone, so a record filled again keeps those choices. The desktop mode has
// to be read before collectModes, which needs its format.
void describeAdapter(gfx::Direct3D& direct3D, std::uint32_t adapterIndex, AdapterRecord& adapter,
                     MonitorList& monitors, const DeviceAcceptance& accept) {
    direct3D.getAdapterIdentifier(adapterIndex, gfx::AdapterIdentifierFlags::noWhqlLevel,
                                  adapter.identifier);
    direct3D.getAdapterDisplayMode(adapterIndex, adapter.desktopMode);
    adapter.deviceCount = 0;
    adapter.currentDevice = 0;
    adapter.leaveBlack = false;
    adapter.monitorIndex = -1;
    linkMonitor(direct3D, adapterIndex, adapter, monitors);

    ModeCollection collection;
    collectModes(direct3D, adapterIndex, adapter.desktopMode.format, collection);
    for (std::uint32_t kind : deviceKinds)
        addDeviceKind(direct3D, adapterIndex, adapter, collection, kind, accept);
}

}  // namespace

int compareModes(const ModeRecord& a, const ModeRecord& b) {
    if (a.width != b.width) return a.width < b.width ? -1 : 1;
    if (a.height != b.height) return a.height < b.height ? -1 : 1;
    const auto formatA = static_cast<std::int32_t>(a.format);
    const auto formatB = static_cast<std::int32_t>(b.format);
    // The sign is turned round here: at equal size, format 23 comes before 22.
    if (formatA != formatB) return formatA > formatB ? -1 : 1;
    return 0;
}

bool chooseBehaviour(const gfx::DeviceCaps& caps, std::uint32_t format,
                     const DeviceAcceptance& accept, std::uint32_t& behaviour) {
    using namespace gfx::CreateFlags;
    // Four is the most there can be: pure hardware, hardware, mixed and software. Without hardware
    // transform and lighting only the software entry is made, so the application is asked once.
    std::uint32_t tries[4];
    std::uint32_t count = 0;
    if (caps.devCaps & gfx::DevCaps::hardwareTransformAndLight) {
        if (caps.devCaps & gfx::DevCaps::pureDevice)
            tries[count++] = hardwareVertexProcessing | pureDevice;
        tries[count++] = hardwareVertexProcessing;
        tries[count++] = mixedVertexProcessing;
    }
    tries[count++] = softwareVertexProcessing;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (succeeded(accept(caps, tries[i], format))) {
            behaviour = tries[i];
            return true;
        }
    }
    return false;
}

bool chooseDepthFormat(gfx::Direct3D& direct3D, std::uint32_t adapter, std::uint32_t kind,
                       std::uint32_t format, std::uint32_t& depthFormat) {
    for (const DepthCandidate& candidate : depthCandidates) {
        // With 16 and 0 required, only D15S1 falls out here (16 > 15); D16 just passes and is the
        // first one Direct3D is asked about.
        if (requiredDepthBits > candidate.maxDepthBits ||
            requiredStencilBits > candidate.maxStencilBits)
            continue;
        if (failed(direct3D.checkDeviceFormat(adapter, kind, format, gfx::Usage::depthStencil,
                                              gfx::ResourceType::surface, candidate.format)))
            continue;
        // A format can exist as a depth surface and still not work with this colour format, so
        // both checks must pass.
        if (failed(direct3D.checkDepthStencilMatch(adapter, kind, format, format,
                                                   candidate.format)))
            continue;
        depthFormat = candidate.format;
        return true;
    }
    return false;
}

Result checkWindowedFormat(gfx::Direct3D& direct3D, std::uint32_t adapterIndex,
                           const AdapterRecord& adapter, WindowedChoice& choice,
                           const DeviceAcceptance& accept) {
    // Also covers an adapter without devices, as 0 >= 0 holds.
    if (adapter.currentDevice >= adapter.deviceCount) return result::fail;
    const DeviceRecord& device = adapter.devices[adapter.currentDevice];
    const Result type = direct3D.checkDeviceType(adapterIndex, device.kind,
                                                 adapter.desktopMode.format,
                                                 choice.backBufferFormat, true);
    if (failed(type)) return type;
    if (!chooseBehaviour(device.caps, choice.backBufferFormat, accept, choice.behaviour))
        return result::fail;
    if (!chooseDepthFormat(direct3D, adapterIndex, device.kind, choice.backBufferFormat,
                           choice.depthFormat))
        return result::fail;
    return result::ok;
}

Result enumerateAdapters(gfx::Direct3D& direct3D, MonitorList& monitors, AdapterList& adapters,
                         const DeviceAcceptance& accept) {
    const std::uint32_t count = std::min(direct3D.getAdapterCount(), AdapterList::capacity);
    for (std::uint32_t a = 0; a < count; ++a) {
        std::unique_ptr<AdapterRecord>& slot = adapters.records[a];
        // A record from an earlier run is filled again in place, so pointers to it stay valid.
        if (!slot) slot.reset(new (std::nothrow) AdapterRecord());
        if (!slot) return result::outOfMemory;
        // Raised before the record is filled and never lowered here. Starting from an empty list,
        // a failed allocation for adapter 2 leaves a count of 2, covering records 0 and 1.
        adapters.count = std::max(adapters.count, a + 1);
        describeAdapter(direct3D, a, *slot, monitors, accept);
    }
    return result::ok;
}
