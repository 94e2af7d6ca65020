/*
 * Maps a result code to a string-table id by scanning a small table from the top. A code without a
 * row gets the general text, so the caller has an id to load whatever the code.
 */
#include "host/error_messages.h"

namespace {
struct ErrorText {
    Result code;
    std::uint32_t stringId;
};

// Each code needs a row of its own: a second row for the same code would never be reached.
constexpr ErrorText errorTexts[] = {
    {result::fail, IDS_ERROR_GENERAL},
    {result::noDirect3D, IDS_ERROR_NO_DIRECT3D},
    {result::startUpFailed, IDS_ERROR_START_UP},
    {result::deviceNotCreated, IDS_ERROR_NO_DEVICE},
    {result::noCompatibleDevices, IDS_ERROR_NO_COMPATIBLE_DEVICES},
    {result::noHardwareDevice, IDS_ERROR_NO_HARDWARE_DEVICE},
    {result::hardwareLacksCapability, IDS_ERROR_HARDWARE_LACKS_CAPABILITY},
    {result::hardwareLacksCapabilityInDesktopMode, IDS_ERROR_HARDWARE_LACKS_CAPABILITY_IN_DESKTOP_MODE},
    {result::mediaNotFound, IDS_ERROR_MEDIA_NOT_FOUND},
    {result::resetFailed, IDS_ERROR_RESET},
    {result::outOfMemory, IDS_ERROR_OUT_OF_MEMORY},
    {result::outOfVideoMemory, IDS_ERROR_OUT_OF_VIDEO_MEMORY},
    {result::previewDeviceNotCreated, IDS_ERROR_NO_PREVIEW},
};
}  // namespace

std::uint32_t errorTextIdFor(Result code) {
    for (const ErrorText& entry : errorTexts)
        if (entry.code == code) return entry.stringId;
    return generalErrorTextId;
}
