#include "scene/solar_scene.h"

#include "scene/lens_flare.h"

void SolarScene::initScene(const SaverSettings& settings, ResourceLibrary& resources,
                           double appTime) {
    buildCatalogue(catalogue_);
    loadCameraPath(resources, cameraPathResourceId(settings.cameraChoice), path_);
    scaleKeyTimes(path_, settings.cameraSpeed);
    flight_.resetFlight(appTime);
    dust_.resetDustClock();
    soundtrackPoll_.reset();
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
    // The application polls the soundtrack after this step: it alone knows the run mode.
    return result::ok;
}
