#include "host/error_messages.h"

namespace {
struct ErrorText {
    Result code;
    std::uint32_t stringId;
};

constexpr ErrorText errorTexts[] = {
    {result::fail, 2100},
    {result::noDirect3D, 2101},
    {result::startUpFailed, 2102},
    {result::deviceNotCreated, 2103},
    {result::noCompatibleDevices, 2104},
    {result::noHardwareDevice, 2105},
    {result::hardwareLacksCapability, 2106},
    {result::hardwareLacksCapabilityInDesktopMode, 2107},
    {result::mediaNotFound, 2108},
    {result::resetFailed, 2109},
    {result::outOfMemory, 2110},
    {result::outOfVideoMemory, 2111},
    {result::previewDeviceNotCreated, 2112},
};
}  // namespace

std::uint32_t errorTextIdFor(Result code) {
    for (const ErrorText& entry : errorTexts)
        if (entry.code == code) return entry.stringId;
    return generalErrorTextId;
}
