#pragma once
#include <GL/glx.h>

#include <cstdint>

#include "gfx/device.h"
#include "gfx/state_shadow.h"
#include "platform/linux/drawable_sizes.h"
#include "platform/linux/gl_resources.h"
#include "platform/linux/x_connection.h"

// A Direct3D 8 device as an OpenGL 2.1 fixed-function context on one window.
//
// What it maps, and how:
//   - transforms: Direct3D's row-vector matrices are loaded as they are, which
//     OpenGL's column-major reading transposes into its column-vector form;
//     modelview = world x view, projection = projection x (z' = 2z - w), so
//     Direct3D's 0..1 depth becomes OpenGL's -1..1 and the depth buffer holds
//     Direct3D's values. The left-handed view needs nothing more: both put
//     +y up and +x right in normalised coordinates.
//   - pre-transformed (XYZRHW) vertices: pixels to normalised coordinates with
//     Direct3D 8's pixel centres on whole coordinates; never lit; rhw unused
//     (the text draws with rhw 1).
//   - states: every render and texture-stage state is kept as Direct3D's value
//     and translated when a draw needs it (gl_state_tables.h); stage 0 is the
//     one texture stage, through GL_COMBINE.
//   - light and material: light 0..7 in world space, re-placed under the view
//     matrix before a lit draw; the material's colours as they are, its
//     specular only with D3DRS_SPECULARENABLE.
//   - state blocks: gfx::StateShadow's, so recording sets nothing on the
//     device, as in Direct3D.
//   - the back buffer is X8R8G8B8: alpha is never written and reads as one.
// OpenGL loses nothing that Direct3D's reset would restore: the device is
// never lost, and a window of another size reports "not reset", so the host's
// reset takes the new size. Nothing is allocated per frame.
class GlDevice : public gfx::Device {
public:
    GlDevice(XConnection& connection, DrawableSizes& sizes, WindowHandle window);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // Makes the context current on the window; the result of device creation.
    Result create(const gfx::PresentParameters& parameters);

    Result testCooperativeLevel() override;
    Result reset(const gfx::PresentParameters& parameters) override;
    Result present() override;
    Result getBackBufferDescription(gfx::SurfaceDescription& description) override;
    Result getDeviceCaps(gfx::DeviceCaps& caps) override;

    Result setTransform(std::uint32_t type, const gfx::Matrix& matrix) override;
    Result setRenderState(std::uint32_t state, std::uint32_t value) override;
    Result setTextureStageState(std::uint32_t stage, std::uint32_t type,
                                std::uint32_t value) override;
    Result setLight(std::uint32_t index, const gfx::Light& light) override;
    Result lightEnable(std::uint32_t index, bool enable) override;
    Result setMaterial(const gfx::Material& material) override;
    Result setTexture(std::uint32_t stage, gfx::Texture* texture) override;
    Result setPixelShader(std::uint32_t handle) override;

    Result beginStateBlock() override;
    Result endStateBlock(std::uint32_t& token) override;
    Result applyStateBlock(std::uint32_t token) override;
    Result captureStateBlock(std::uint32_t token) override;
    Result deleteStateBlock(std::uint32_t token) override;

    Result clear(std::uint32_t flags, std::uint32_t colour, float z,
                 std::uint32_t stencil) override;
    Result beginScene() override;
    Result endScene() override;
    Result setStreamSource(std::uint32_t stream, gfx::VertexBuffer* buffer,
                           std::uint32_t stride) override;
    Result setVertexShader(std::uint32_t vertexFormat) override;
    Result drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex,
                         std::uint32_t primitiveCount) override;

    Result createVertexBuffer(std::uint32_t length, std::uint32_t usage,
                              std::uint32_t vertexFormat, std::uint32_t pool,
                              std::unique_ptr<gfx::VertexBuffer>& buffer) override;
    Result createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                         std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                         std::unique_ptr<gfx::Texture>& texture) override;

    using States = gfx::StateShadow<GlTexture*>;
    // Direct3D's view of the settable state.
    const States& states() const { return states_; }

    static constexpr std::uint32_t stageCount = 2;
    static constexpr std::uint32_t lightCount = 8;

private:
    // gl_device_states.cpp
    void setDefaultStates();
    void applyRenderStates();
    void applyRenderState(std::uint32_t state, std::uint32_t value);
    void applyTextureStage();
    void applyStageFilters(GlTexture& texture);
    void applyMaterial();
    std::uint32_t stage0(std::uint32_t type) const { return states_.stageState(0, type); }

    // gl_device.cpp
    void setBackBufferSize(const gfx::PresentParameters& parameters);
    void loadTransforms();
    void loadScreenTransforms();
    void placeLights();
    void bindVertexArrays(const std::uint8_t* first);

    XConnection& connection_;
    DrawableSizes& sizes_;
    WindowHandle window_;
    GLXContext context_ = nullptr;
    std::uint32_t width_ = 0, height_ = 0;

    States states_;
    std::uint32_t appliedRender_[States::renderStateCount] = {};  // what OpenGL was last given
    bool appliedValid_ = false;

    gfx::Matrix world_, view_, projection_;
    bool transformsLoaded_ = false;
    gfx::Light lights_[lightCount];
    bool lightOn_[lightCount] = {};
    gfx::Material material_;
    bool materialApplied_ = false;
    bool inScene_ = false;

    GlVertexBuffer* stream_ = nullptr;
    std::uint32_t stride_ = 0;
    std::uint32_t vertexFormat_ = 0;
};
