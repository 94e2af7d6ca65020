/*
 * Runs the shared DeviceStates typed tests against RecordingDevice, through an adapter that hands
 * over the device, its recorded states and a texture's id, with 0 for no texture.
 */
#include "gfx/device_state_cases.h"
#include "testing/recording_device.h"

namespace gfx {
namespace {

struct RecordingDeviceUnderTest {
    RecordingDevice recording;

    bool ready() const { return true; }
    Device& device() { return recording; }
    const RecordingDevice::States& states() { return recording.states(); }
    static std::uint32_t slotOf(Texture* texture) {
        return texture ? static_cast<RecordingTexture*>(texture)->id() : 0;
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(RecordingDeviceStates, DeviceStates, RecordingDeviceUnderTest);

}  // namespace
}  // namespace gfx
