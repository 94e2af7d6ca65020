/*
 * Makes one output current, gives up the devices and sets the projection. Scene calls take no
 * output argument and rely on the state selectOutput leaves, so loops over the outputs select
 * before they release or draw.
 */
#include "display/projection.h"
#include "gfx/d3dx.h"
#include "host/saver_host.h"

void SaverHost::selectOutput(std::uint32_t index) {
    ScreenOutput& output = outputs_[index];
    currentDevice_ = output.device.get();
    // Outside full screen, renderArea_ stays the window's client area.
    if (runMode_ == RunMode::Saver && output.monitorIndex < monitors_.count)
        renderArea_ = monitors_.records[output.monitorIndex].screenRect;
    if (currentDevice_ != nullptr) {
        gfx::SurfaceDescription description;
        if (succeeded(currentDevice_->getBackBufferDescription(description)))
            backBufferDescription_ = description;
    }
    selectScreenResources(index);
}

void SaverHost::releaseDevices() {
    giveUpDevices();
    outputCount_ = 0;
    direct3D_.reset();
}

// Every output keeps its record, so its device can be made again.
void SaverHost::giveUpDevices() {
    for (std::uint32_t i = 0; i < outputCount_; ++i) {
        selectOutput(i);
        ScreenOutput& output = outputs_[i];
        // The two flags undo just the steps this output completed, in reverse order of
        // beginOutput.
        if (output.resourcesAcquired) {
            releaseSceneResources();
            output.resourcesAcquired = false;
        }
        if (output.deviceUseBegun) {
            endDeviceUse();
            output.deviceUseBegun = false;
        }
        // This plain pointer does not own the device, so it is cleared before the device goes.
        currentDevice_ = nullptr;
        output.device.reset();
    }
}

// One wide view across all monitors, or the whole view on each.
void SaverHost::setProjection(float nearPlane, float farPlane) {
    if (currentDevice_ == nullptr) return;
    // With two 1920-wide monitors side by side, a shared view gives each its own half of the
    // frustum.
    const Rect& view = allScreensSame_ ? renderArea_ : screenArea_;
    const Frustum f = offCenterFrustum(renderArea_, view, nearPlane);
    gfx::Matrix projection;
    gfx::matrixPerspectiveOffCenterLH(projection, f.left, f.right, f.bottom, f.top, nearPlane,
                                      farPlane);
    currentDevice_->setTransform(gfx::TransformType::projection, projection);
}
