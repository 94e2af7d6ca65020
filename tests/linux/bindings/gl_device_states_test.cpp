/*
 * Runs the shared typed DeviceStates suite against the OpenGL device, with an adapter that hands
 * it a GlFixture's device, that device's states and textures cast to GlTexture.
 */
#include "gfx/device_state_cases.h"
#include "gl_fixture.h"
#include "platform/linux/gl_device.h"

namespace gfx {
namespace {

struct GlDeviceUnderTest {
    GlFixture gl;

    bool ready() const { return gl.ready(); }
    Device& device() { return gl.device(); }
    const GlDevice::States& states() { return static_cast<GlDevice&>(gl.device()).states(); }
    static GlTexture* slotOf(Texture* texture) { return static_cast<GlTexture*>(texture); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(GlDeviceStates, DeviceStates, GlDeviceUnderTest);

}  // namespace
}  // namespace gfx
