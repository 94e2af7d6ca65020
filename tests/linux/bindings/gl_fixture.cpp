/*
 * Sets up a private display, a window and an OpenGL device for the tests, and gives them drawing
 * and read-back helpers. The constructor stops at the first step that fails and stores the device
 * last, so ready() vouches for the vertex buffer too. The screen helpers go through drawStrip,
 * which refills one shared buffer for each draw. The read-back calls OpenGL directly and so needs
 * the device's context to be current.
 */
#include "host/window_messages.h"
#include "gl_fixture.h"

#include <cstdlib>
#include <cstring>

namespace {
// The most vertex data one drawStrip may be given, as the shared buffer has this size.
constexpr int bufferBytes = 4096;
}

GlFixture::GlFixture() : display_(size * 4, size * 4) {
    if (!display_.ready()) return;
    // The connection is opened without a display name, so the private server is named in the
    // environment. This holds for the whole process.
    setenv("DISPLAY", display_.name().c_str(), 1);
    if (!connection_.open(nullptr, false)) return;
    windows_ = std::make_unique<XWindowSystem>(connection_, clock_, hack::Target::ownWindow, 0, -1);
    WindowRequest request;
    request.style = windowStyle::windowed;
    request.rect = Rect{0, 0, size, size};
    window_ = windows_->createSaverWindow(request);
    direct3D_ = std::make_unique<GlxDirect3D>(connection_, *windows_);
    gfx::PresentParameters parameters;
    parameters.windowed = 1;
    // A back buffer without alpha, as the blending tests expect destination alpha to read one.
    parameters.backBufferFormat = gfx::Format::x8r8g8b8;
    parameters.enableAutoDepthStencil = 1;
    parameters.autoDepthStencilFormat = gfx::Format::d24x8;
    parameters.swapEffect = gfx::SwapEffect::copy;
    parameters.deviceWindow = window_;
    std::unique_ptr<gfx::Device> device;
    if (failed(direct3D_->createDevice(0, gfx::DeviceType::hardware, window_,
                                       gfx::CreateFlags::hardwareVertexProcessing, parameters,
                                       device)))
        return;
    if (failed(device->createVertexBuffer(bufferBytes, gfx::Usage::writeOnly, 0,
                                          gfx::Pool::managed, buffer_)))
        return;
    // Kept in a local until the buffer exists, so an earlier return leaves ready() false.
    device_ = std::move(device);
    // Tests start from black and the farthest depth.
    device_->clear(gfx::ClearFlags::target | gfx::ClearFlags::zBuffer, 0, 1.0f, 0);
}

void GlFixture::drawStrip(const void* vertices, std::uint32_t bytes, std::uint32_t stride,
                          std::uint32_t format, std::uint32_t triangles) {
    void* data = nullptr;
    // Each draw starts at offset 0 and needs nothing of the last one's vertices, so the old
    // contents may be discarded.
    buffer_->lock(0, 0, &data, gfx::LockFlags::discard);
    std::memcpy(data, vertices, bytes);
    buffer_->unlock();
    device_->setStreamSource(0, buffer_.get(), stride);
    device_->setVertexShader(format);
    device_->drawPrimitive(gfx::PrimitiveType::triangleStrip, 0, triangles);
}

void GlFixture::drawScreenQuad(float left, float top, float right, float bottom, float z,
                               std::uint32_t colour) {
    // Upper left, upper right, lower left, lower right: the order in which a strip makes two
    // triangles of a quad.
    const ScreenVertex quad[4] = {{left, top, z, 1, colour, 0, 0},
                                  {right, top, z, 1, colour, 1, 0},
                                  {left, bottom, z, 1, colour, 0, 1},
                                  {right, bottom, z, 1, colour, 1, 1}};
    drawStrip(quad, sizeof quad, sizeof(ScreenVertex), gfx::VertexFormat::screen, 2);
}

void GlFixture::drawScreenTriangle(const float (&xy)[6], std::uint32_t colour) {
    // A strip of one triangle keeps the caller's winding, which the culling test relies on.
    const ScreenVertex triangle[3] = {{xy[0], xy[1], 0.5f, 1, colour, 0, 0},
                                      {xy[2], xy[3], 0.5f, 1, colour, 0, 0},
                                      {xy[4], xy[5], 0.5f, 1, colour, 0, 0}};
    drawStrip(triangle, sizeof triangle, sizeof(ScreenVertex), gfx::VertexFormat::screen, 1);
}

std::uint32_t GlFixture::pixel(int x, int y) {
    unsigned char rgba[4] = {};
    glFinish();
    glReadBuffer(GL_BACK);
    // OpenGL counts rows from the bottom, so y = 0 reads row 31. This holds while the window has
    // its first size.
    glReadPixels(x, size - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return std::uint32_t(rgba[0]) << 16 | std::uint32_t(rgba[1]) << 8 | rgba[2];
}

float GlFixture::depth(int x, int y) {
    // Outside 0 to 1, so a read that fails cannot pass for a depth.
    float value = -1;
    glFinish();
    glReadPixels(x, size - 1 - y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &value);
    return value;
}

// Needs width * height texels. A4R4G4B4 takes the low 16 bits of each, other formats are written
// as 4 bytes. Returns null if the texture cannot be created.
std::unique_ptr<gfx::Texture> makeTexture(gfx::Device& device, std::uint32_t format, int width,
                                          int height, const std::vector<std::uint32_t>& texels) {
    std::unique_ptr<gfx::Texture> texture;
    if (failed(device.createTexture(std::uint32_t(width), std::uint32_t(height), 1, 0, format,
                                    gfx::Pool::managed, texture)))
        return nullptr;
    gfx::LockedRect locked;
    texture->lockRect(0, locked, 0);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(locked.bits) + y * locked.pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t texel = texels[std::size_t(y) * width + x];
            if (format == gfx::Format::a4r4g4b4) {
                const auto packed = static_cast<std::uint16_t>(texel);
                std::memcpy(row + x * 2, &packed, 2);
            } else {
                std::memcpy(row + x * 4, &texel, 4);
            }
        }
    }
    texture->unlockRect(0);
    return texture;
}

bool near(std::uint32_t a, std::uint32_t b) {
    constexpr int tolerance = 3;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Compared as signed numbers, so the difference may go below zero. 0x7F against 0x80
        // passes, 0x7F against 0x83 does not; the top byte is ignored.
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}
