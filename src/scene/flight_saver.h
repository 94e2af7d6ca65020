#pragma once
#include <array>
#include <cstdint>

#include "audio/media_graph.h"
#include "audio/soundtrack.h"
#include "core/clock.h"
#include "core/resource_library.h"
#include "gfx/types.h"
#include "host/saver_host.h"
#include "scene/overlay_text_scale.h"
#include "scene/scene_resources.h"
#include "scene/solar_scene.h"
#include "settings/saver_settings.h"
#include "settings/settings_dialog.h"
#include "settings/stored_settings.h"
#include "text/glyph_rasterizer.h"

// Vertex counts of the shared geometry: every screen builds the same buffers.
struct GeometryCounts {
    std::uint32_t skyBox = 0, spriteQuad = 0, labelQuad = 0, litSpriteQuad = 0;
    std::uint32_t saturnRing = 0, uranusRing = 0;
    std::array<std::uint32_t, 5> spheres = {};
};

// The solar-system flight: the application that plugs into the host.
class FlightSaver : public SaverHost, private ScreenSettingsPass, private SettingsDialogHost {
public:
    static constexpr int screenTableCount = 10;

    // The glyph rasteriser draws the fonts' atlases; it must outlive the saver.
    FlightSaver(const HostServices& services, Clock& clock, ResourceLibrary& resources,
                MediaSystem& media, GlyphRasterizer& glyphs);

    // The user's settings in the store, with the per-screen values: the
    // configuration dialog stores them when it opens and on OK, and reads them
    // back on Cancel.
    bool readStoredSettings() override;
    void storeSettings() override;
    void loadUserSettings() override;
    void showSettingsDialog() override;

    void selectScreenResources(std::uint32_t outputIndex) override;
    Result createSceneResources() override;
    Result releaseSceneResources() override;
    Result advanceScene() override;
    Result renderScene() override;

    // The Windows saver keeps the texts' pixel sizes; the hack sizes them to its window.
    void sizeTexts(TextSizing sizing) { textSizing_ = sizing; }

    const SolarScene& scene() const { return scene_; }
    SaverSettings& settings() override { return settings_; }
    const Soundtrack& soundtrack() const { return soundtrack_; }
    const SceneResources& screenResources(int screen) const { return tables_[screen]; }
    const GeometryCounts& geometryCounts() const { return counts_; }

protected:
    // Device resources of the current screen.
    Result buildStaticGeometry();
    Result loadTextures();
    // A picture drawn at many sizes (a planet, a ring, a name) gets its smaller levels too.
    enum class TextureLevels { one, fullChain };
    Result loadTextureResource(int resourceId, int slotIndex,
                               TextureLevels levels = TextureLevels::one);
    void createFonts();
    void releaseFonts();

    // Frame passes, drawn in this order.
    void drawSkyBox();
    void drawGlows();
    void drawPlanets();
    void drawRings();
    void drawFlares();
    void drawLabels();
    void drawDust();
    void drawInfoPanel();
    void drawFrameRate();
    void drawPreviewTitle();

    SceneResources& current() { return *current_; }
    // The world matrix of a sprite that faces the camera, scaled and placed.
    gfx::Matrix cameraFacing(const gfx::Vector3& scale, const gfx::Vector3& position) const;
    void drawSpriteQuad(int quadSlot, std::uint32_t vertexFormat, std::uint32_t stride,
                        int textureSlot);

    SaverSettings settings_;
    SolarScene scene_;

private:
    void showDisplaySettings(WindowHandle owner) override;
    SettingsPlace settingsPlace();
    SettingsFields settingsFields() { return SettingsFields{settings_, desktopModeSetting()}; }
    void readFromKey(SettingsStore& store, StoreKey settingsKey) override;
    void writeToKey(SettingsStore& store, StoreKey settingsKey) override;

    // The soundtrack steps.
    bool audioActive() const;
    Result startSoundtrack();
    void updateSoundtrack();
    void releaseSoundtrack();

    Clock& clock_;
    ResourceLibrary& resources_;
    GlyphRasterizer& glyphs_;

    std::array<SceneResources, screenTableCount> tables_;
    SceneResources* current_ = &tables_[0];
    GeometryCounts counts_;
    gfx::Light light0_;
    gfx::Matrix inverseView_;  // of the camera, taken once per frame
    char frameRateText_[32] = {};
    TextSizing textSizing_ = TextSizing::fixedPixels;
    Soundtrack soundtrack_;
};
