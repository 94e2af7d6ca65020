/*
 * Builds the parameters for creating a device, either full screen in a given mode or in a window.
 * Both functions start from withDepthBuffer and then set the fields in which the two cases differ.
 */
#include "display/presentation.h"

namespace {

// Leaves the back buffer size, swap effect, windowed flag and presentation interval to the caller,
// which must set all of them.
gfx::PresentParameters withDepthBuffer(std::uint32_t backBufferFormat, std::uint32_t depthFormat,
                                       WindowHandle window) {
    gfx::PresentParameters p;
    p.backBufferFormat = backBufferFormat;
    // The copy swap effect used in a window permits no more than one back buffer.
    p.backBufferCount = 1;
    p.multiSampleType = 0;
    p.deviceWindow = window;
    p.enableAutoDepthStencil = 1;
    p.autoDepthStencilFormat = depthFormat;
    p.flags = 0;
    // Direct3D requires 0 for a windowed device; full screen it means the default rate.
    p.fullScreenRefreshRateInHz = 0;
    return p;
}

}  // namespace

gfx::PresentParameters fullScreenPresentation(const ModeRecord& mode, WindowHandle window) {
    gfx::PresentParameters p = withDepthBuffer(mode.format, mode.depthFormat, window);
    p.backBufferWidth = mode.width;
    p.backBufferHeight = mode.height;
    p.swapEffect = gfx::SwapEffect::discard;
    p.windowed = 0;
    p.fullScreenPresentationInterval = gfx::PresentInterval::one;
    return p;
}

gfx::PresentParameters windowedPresentation(const WindowedChoice& choice, WindowHandle window) {
    gfx::PresentParameters p = withDepthBuffer(choice.backBufferFormat, choice.depthFormat, window);
    p.backBufferWidth = 0;
    p.backBufferHeight = 0;
    p.swapEffect = gfx::SwapEffect::copy;
    p.windowed = 1;
    p.fullScreenPresentationInterval = gfx::PresentInterval::defaultInterval;
    return p;
}
