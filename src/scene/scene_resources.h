#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "gfx/device.h"
#include "text/text_font.h"

// One screen's device objects: fonts, textures and vertex buffers in 67
// numbered slots. A slot owns what it holds; emptying it releases the object.
namespace slot {
constexpr int frameRateFont = 0, infoPanelFont = 1, titleFont = 2;
constexpr int firstSkyFace = 3;         // +X, -X, +Y, -Y, +Z, -Z
constexpr int skyBox = 29, spriteQuad = 30, labelQuad = 31, litSpriteQuad = 32;
constexpr int saturnRing = 33, uranusRing = 34;
constexpr int firstSphere = 35;         // detail levels 0 to 4
constexpr int surfaceBase = 40;         // + record 1 to 9
constexpr int firstLabel = 50;          // + record 0 to 9
constexpr int ringTexture = 60;
constexpr int planetGlow = 62, sunGlow = 63;
constexpr int firstFlare = 64;          // + texture kind 0 or 1
constexpr int dust = 66;
constexpr int count = 67;
}  // namespace slot

class ResourceSlot {
public:
    void empty();
    bool isEmpty() const { return !font_ && !texture_ && !buffer_; }
    // Each hold empties the slot first.
    void hold(std::unique_ptr<TextFont> font);
    void hold(std::unique_ptr<gfx::Texture> texture);
    void hold(std::unique_ptr<gfx::VertexBuffer> buffer);

    TextFont* font() const { return font_.get(); }
    gfx::Texture* texture() const { return texture_.get(); }
    gfx::VertexBuffer* buffer() const { return buffer_.get(); }

private:
    std::unique_ptr<TextFont> font_;
    std::unique_ptr<gfx::Texture> texture_;
    std::unique_ptr<gfx::VertexBuffer> buffer_;
};

struct SceneResources {
    std::array<ResourceSlot, slot::count> slots;
    // The screen's size in pixels, for placing the texts.
    std::int32_t overlayWidth = 0;
    std::int32_t overlayHeight = 0;
    // The texts' size on it (overlay_text_scale.h).
    float textScale = 1;

    ResourceSlot& operator[](int index) { return slots[static_cast<std::size_t>(index)]; }
    const ResourceSlot& operator[](int index) const {
        return slots[static_cast<std::size_t>(index)];
    }
    // Empties slots first to last, in order.
    void emptyRange(int first, int last);
    bool isEmpty() const;
};
