#include "host/saver_host.h"

void SaverHost::selectOutput(std::uint32_t index) {
    ScreenOutput& output = outputs_[index];
    currentDevice_ = output.device.get();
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
        if (output.resourcesAcquired) {
            releaseSceneResources();
            output.resourcesAcquired = false;
        }
        if (output.deviceUseBegun) {
            endDeviceUse();
            output.deviceUseBegun = false;
        }
        currentDevice_ = nullptr;
        output.device.reset();
    }
}
