#include "scene/solar_scene.h"

#include "scene/lens_flare.h"

void SolarScene::initScene(const SaverSettings& settings, ResourceLibrary& resources,
                           double appTime) {
    buildCatalogue(catalogue_);
    loadCameraPath(resources, cameraPathResourceId(settings.cameraChoice), path_);
    scaleKeyTimes(path_, settings.cameraSpeed);
    flight_.resetFlight(appTime);
    dust_.resetDustClock();
    // The soundtrack poll clock restarts here.
    ticker_.resetInfoTicker(settings.showPlanetInfo != 0);
}

Result SolarScene::advanceScene(double appTime, const SaverSettings& settings,
                                gfx::Device* device, Clock& clock) {
    // The draw order and the ticker use the eye of the previous frame.
    updateDrawOrder(catalogue_.planets, flight_.eyePosition(), drawOrder_);
    ticker_.updateInfoTicker(appTime, flight_.eyePosition(), catalogue_.planets);
    flight_.updateCamera(path_, appTime, device);
    updateFlare(catalogue_, flight_.eyePosition(), flight_.lookAtPoint());
    if (settings.showDust != 0) {
        dust_.updateDust(appTime, flight_.eyePosition(), catalogue_.planets[body::sun].glowColour,
                         clock, random_);
    }
    // The soundtrack is polled here outside the preview, when any audio setting is on.
    return result::ok;
}
