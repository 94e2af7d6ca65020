/*
 * Carries Direct3D 8 device calls out on an OpenGL context bound to one X window. create has to
 * succeed before other calls that reach OpenGL, since it makes the context current. Setters mostly
 * keep their values and mark what they make stale; drawPrimitive then checks the vertex range,
 * brings states, texture, matrices and material up to date, points OpenGL at the vertex bytes and
 * draws. Pre-transformed vertices take a path of their own that borrows the matrices, lighting and
 * fog and gives them back. A change of window size shows in testCooperativeLevel and is taken up
 * by reset.
 */
#include "platform/linux/gl_device.h"

#include <GL/glext.h>

#include "core/result.h"
#include "gfx/d3dx.h"
#include "gfx/pixel_formats.h"

namespace {

using namespace gfx;

constexpr std::uint32_t maxTextureSize = 4096;

// Row vectors: z' = 2z - w turns Direct3D's 0..1 clip depth into OpenGL's -1..1.
constexpr Matrix depthToOpenGl{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, -1, 1}}};

float channel(std::uint32_t colour, int shift) {
    return static_cast<float>((colour >> shift) & 0xFF) / 255.0f;
}

// Vertices a primitive count of the type takes; 0 for an unknown type.
std::uint32_t vertexCount(std::uint32_t type, std::uint32_t primitives, GLenum& mode) {
    // Lists share no vertices, strips and fans do: 2 triangles take 6 vertices as a list, 4 as a
    // strip or fan.
    switch (type) {
        case PrimitiveType::pointList: mode = GL_POINTS; return primitives;
        case PrimitiveType::lineList: mode = GL_LINES; return primitives * 2;
        case PrimitiveType::lineStrip: mode = GL_LINE_STRIP; return primitives + 1;
        case PrimitiveType::triangleList: mode = GL_TRIANGLES; return primitives * 3;
        case PrimitiveType::triangleStrip: mode = GL_TRIANGLE_STRIP; return primitives + 2;
        case PrimitiveType::triangleFan: mode = GL_TRIANGLE_FAN; return primitives + 2;
        default: return 0;
    }
}

// The formats the saver draws; each a position, then normal, colour, one texture coordinate.
bool isKnownFormat(std::uint32_t format) {
    // bindVertexArrays reads texture coordinates whatever the flags say and relies on this order,
    // so a format must fit its layout before it is added here.
    return format == VertexFormat::textured || format == VertexFormat::lit ||
           format == VertexFormat::screen;
}

}  // namespace

GlDevice::GlDevice(XConnection& connection, DrawableSizes& sizes, WindowHandle window)
    : connection_(connection), sizes_(sizes), window_(window) {
    matrixIdentity(world_);
    matrixIdentity(view_);
    matrixIdentity(projection_);
}

GlDevice::~GlDevice() {
    if (!context_) return;
    // Released first, because GLX puts off destroying a context that is still current. A context
    // that create made but could not bind is freed here too.
    glXMakeCurrent(connection_.display(), None, nullptr);
    glXDestroyContext(connection_.display(), context_);
}

Result GlDevice::create(const PresentParameters& parameters) {
    if (window_ == 0 || parameters.windowed == 0) return result::invalidCall;
    context_ = glXCreateContext(connection_.display(), connection_.visual(), nullptr, True);
    if (!context_ || !glXMakeCurrent(connection_.display(), window_, context_))
        return result::notAvailable;
    setBackBufferSize(parameters);
    setDefaultStates();
    return result::ok;
}

// A zero size takes the window's, as Direct3D does for a windowed device.
void GlDevice::setBackBufferSize(const PresentParameters& parameters) {
    std::uint32_t width = parameters.backBufferWidth, height = parameters.backBufferHeight;
    std::uint32_t windowWidth = 0, windowHeight = 0;
    if ((width == 0 || height == 0) && sizes_.drawableSize(window_, windowWidth, windowHeight)) {
        if (width == 0) width = windowWidth;
        if (height == 0) height = windowHeight;
    }
    // At least 1, as loadScreenTransforms divides by both.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    glViewport(0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_));
}

Result GlDevice::testCooperativeLevel() {
    std::uint32_t width = 0, height = 0;
    if (!sizes_.drawableSize(window_, width, height) || width == 0 || height == 0)
        return result::ok;
    // A back buffer of 800 x 600 on a window grown to 1024 x 768 answers deviceNotReset until
    // reset is given zeros or the new size.
    return width == width_ && height == height_ ? result::ok : result::deviceNotReset;
}

Result GlDevice::reset(const PresentParameters& parameters) {
    if (parameters.windowed == 0) return result::invalidCall;
    setBackBufferSize(parameters);
    setDefaultStates();
    return result::ok;
}

Result GlDevice::present() {
    glXSwapBuffers(connection_.display(), window_);
    return result::ok;
}

Result GlDevice::getBackBufferDescription(SurfaceDescription& description) {
    description = SurfaceDescription{};
    description.format = Format::x8r8g8b8;
    description.type = ResourceType::surface;
    description.usage = Usage::renderTarget;
    description.size = width_ * height_ * pixelFormat(description.format).bytesPerTexel;
    description.width = width_;
    description.height = height_;
    return result::ok;
}

Result GlDevice::getDeviceCaps(DeviceCaps& caps) {
    caps = DeviceCaps{};
    caps.deviceType = DeviceType::hardware;
    caps.caps2 = Caps2::canRenderWindowed;
    caps.devCaps = DevCaps::hardwareTransformAndLight;
    caps.maxTextureWidth = maxTextureSize;
    caps.maxTextureHeight = maxTextureSize;
    return result::ok;
}

Result GlDevice::setTransform(std::uint32_t type, const Matrix& matrix) {
    // Matrices are not part of states_, so a block being recorded cannot hold them.
    if (states_.recording()) return result::invalidCall;
    switch (type) {
        case TransformType::world: world_ = matrix; break;
        case TransformType::view: view_ = matrix; break;
        case TransformType::projection: projection_ = matrix; break;
        default: return result::invalidCall;
    }
    transformsLoaded_ = false;
    return result::ok;
}

Result GlDevice::setLight(std::uint32_t index, const Light& light) {
    if (states_.recording() || index >= lightCount || light.type != LightType::directional)
        return result::invalidCall;
    // Colours go to OpenGL at once; the direction waits in lights_ for placeLights, because it has
    // to be turned by the view matrix.
    lights_[index] = light;
    const GLenum name = GL_LIGHT0 + index;
    glLightfv(name, GL_DIFFUSE, &light.diffuse.r);
    glLightfv(name, GL_SPECULAR, &light.specular.r);
    glLightfv(name, GL_AMBIENT, &light.ambient.r);
    transformsLoaded_ = false;
    return result::ok;
}

Result GlDevice::lightEnable(std::uint32_t index, bool enable) {
    if (states_.recording() || index >= lightCount) return result::invalidCall;
    lightOn_[index] = enable;
    (enable ? glEnable : glDisable)(GL_LIGHT0 + index);
    return result::ok;
}

Result GlDevice::setMaterial(const Material& material) {
    if (states_.recording()) return result::invalidCall;
    material_ = material;
    materialApplied_ = false;
    return result::ok;
}

Result GlDevice::setPixelShader(std::uint32_t handle) {
    return handle == 0 ? result::ok : result::invalidCall;
}

Result GlDevice::clear(std::uint32_t flags, std::uint32_t colour, float z, std::uint32_t stencil) {
    GLbitfield mask = 0;
    if (flags & ClearFlags::target) {
        glClearColor(channel(colour, 16), channel(colour, 8), channel(colour, 0), 1.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & ClearFlags::zBuffer) {
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & ClearFlags::stencil) {
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // Direct3D clears whatever the write masks say; alpha too, to one.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(mask);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glDepthMask(states_.renderState(RenderState::zWriteEnable) ? GL_TRUE : GL_FALSE);
    return result::ok;
}

Result GlDevice::beginScene() {
    if (inScene_) return result::invalidCall;
    inScene_ = true;
    return result::ok;
}

Result GlDevice::endScene() {
    if (!inScene_) return result::invalidCall;
    inScene_ = false;
    return result::ok;
}

Result GlDevice::setStreamSource(std::uint32_t stream, VertexBuffer* buffer,
                                 std::uint32_t stride) {
    if (stream != 0) return result::invalidCall;
    // The buffer is not owned: it must outlive the draws that use it. Null is accepted here and
    // refused by drawPrimitive. The cast needs a buffer from createVertexBuffer.
    stream_ = static_cast<GlVertexBuffer*>(buffer);
    stride_ = stride;
    return result::ok;
}

Result GlDevice::setVertexShader(std::uint32_t vertexFormat) {
    if (!isKnownFormat(vertexFormat)) return result::invalidCall;
    vertexFormat_ = vertexFormat;
    return result::ok;
}

Result GlDevice::drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex,
                               std::uint32_t primitiveCount) {
    GLenum mode = 0;
    const std::uint32_t count = vertexCount(primitiveType, primitiveCount, mode);
    if (!stream_ || count == 0 || vertexFormat_ == 0 || stride_ == 0) return result::invalidCall;
    // One byte past the last vertex read: with stride 24, start 4 and 6 vertices it is 240, so 240
    // bytes are enough and 239 are refused. The 64-bit sum keeps a start near the 32-bit limit
    // from wrapping to a small number.
    const std::uint64_t end = (std::uint64_t{startVertex} + count) * stride_;
    if (end > stream_->length()) return result::invalidCall;

    // Before the branch below: this could otherwise switch lighting or fog back on for a screen
    // draw, and a changed specularEnable must mark the material stale before applyMaterial looks.
    applyRenderStates();
    applyTextureStage();
    const bool screen = vertexFormat_ & VertexFormat::xyzrhw;
    if (screen) {
        loadScreenTransforms();
        // Switched without telling appliedRender_, so both must be restored after the draw;
        // applyRenderStates would see no change and leave them off.
        glDisable(GL_LIGHTING);
        glDisable(GL_FOG);
    } else {
        loadTransforms();
        if (states_.renderState(RenderState::lighting)) applyMaterial();
    }
    bindVertexArrays(stream_->bytes() + std::size_t{startVertex} * stride_);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    if (screen) {
        // Lighting and fog return as the states say; the 3D transforms are loaded again.
        if (states_.renderState(RenderState::lighting)) glEnable(GL_LIGHTING);
        if (states_.renderState(RenderState::fogEnable)) glEnable(GL_FOG);
        transformsLoaded_ = false;
    }
    return result::ok;
}

void GlDevice::loadTransforms() {
    if (transformsLoaded_) return;
    Matrix projection, modelView;
    // With row vectors the right-hand factor works last. A vertex with z 5 and w 10, Direct3D
    // depth 0.5, leaves with z 0, which the default depth range stores as 0.5.
    matrixMultiply(projection, projection_, depthToOpenGl);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(&projection.m[0][0]);
    glMatrixMode(GL_MODELVIEW);
    // Lights are in world space: placed under the view alone.
    glLoadMatrixf(&view_.m[0][0]);
    placeLights();
    glLoadMatrixf(&matrixMultiply(modelView, world_, view_).m[0][0]);
    transformsLoaded_ = true;
}

// OpenGL multiplies a light position by the modelview matrix loaded at the moment of the call, so
// loadTransforms calls this after loading the view and before loading world x view. The w of 0
// marks a direction: light shining down, (0, -1, 0), is given as (0, 1, 0, 0).
void GlDevice::placeLights() {
    for (std::uint32_t i = 0; i < lightCount; ++i) {
        if (!lightOn_[i]) continue;
        const Vector3& d = lights_[i].direction;
        // OpenGL's directional position points towards the light.
        const GLfloat towards[4] = {-d.x, -d.y, -d.z, 0.0f};
        glLightfv(GL_LIGHT0 + i, GL_POSITION, towards);
    }
}

// Pixels, y down, Direct3D 8's pixel centres on whole coordinates, depth 0..1.
void GlDevice::loadScreenTransforms() {
    // The 1 / w and 1 / h terms move whole coordinates to pixel centres: at width 640, x 0 becomes
    // -1 + 1/640, the middle of the first column, and x 639 becomes 1 - 1/640, the middle of the
    // last.
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const Matrix pixels{{{2 / w, 0, 0, 0},
                         {0, -2 / h, 0, 0},
                         {0, 0, 2, 0},
                         {-1 + 1 / w, 1 - 1 / h, -1, 1}}};
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(&pixels.m[0][0]);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GlDevice::bindVertexArrays(const std::uint8_t* first) {
    const auto stride = static_cast<GLsizei>(stride_);
    const std::uint8_t* at = first;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, at);
    // A pre-transformed position is four floats; the fourth, rhw, is stepped over. Coordinates
    // thus start at byte 20 after such a position and a colour, at 24 after a plain position and a
    // normal.
    at += (vertexFormat_ & VertexFormat::xyzrhw) ? 16 : 12;
    if (vertexFormat_ & VertexFormat::normal) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, stride, at);
        at += 12;
    } else {
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    if (vertexFormat_ & VertexFormat::diffuse) {
        glEnableClientState(GL_COLOR_ARRAY);
        // A Direct3D colour 0xAARRGGBB lies in little-endian memory as blue, green, red, alpha,
        // which GL_BGRA reads back in the right order.
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, at);
        at += 4;
    } else {
        // Unlit vertices without a colour are white.
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4f(1, 1, 1, 1);
    }
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, stride, at);
}

Result GlDevice::createVertexBuffer(std::uint32_t length, std::uint32_t, std::uint32_t,
                                    std::uint32_t, std::unique_ptr<VertexBuffer>& buffer) {
    std::unique_ptr<GlVertexBuffer> made = GlVertexBuffer::make(length);
    if (!made) return length == 0 ? result::invalidCall : result::outOfMemory;
    buffer = std::move(made);
    return result::ok;
}

Result GlDevice::createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                               std::uint32_t, std::uint32_t format, std::uint32_t,
                               std::unique_ptr<Texture>& texture) {
    // Filled only to learn whether the format has an OpenGL counterpart; GlTexture::make gets the
    // Direct3D format itself.
    glTables::TextureFormat upload{};
    if (width == 0 || height == 0 || width > maxTextureSize || height > maxTextureSize ||
        !glTables::textureFormat(format, upload))
        return result::invalidCall;
    std::unique_ptr<GlTexture> made = GlTexture::make(width, height, levels, format);
    if (!made) return result::outOfVideoMemory;
    texture = std::move(made);
    return result::ok;
}
