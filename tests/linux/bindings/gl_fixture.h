#pragma once
#include <GL/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/device.h"
#include "platform/linux/glx_direct3d.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/x_connection.h"
#include "platform/linux/x_window_system.h"
#include "text/screen_vertex.h"
#include "x_test_session.h"

// The OpenGL device on a window of its own on a private Xvfb, made as the
// host makes it, with helpers that draw through it and read the back buffer.
class GlFixture {
public:
    static constexpr int size = 32;

    GlFixture();
    bool ready() const { return device_ != nullptr; }
    gfx::Device& device() { return *device_; }
    XWindowSystem& windows() { return *windows_; }
    WindowHandle window() const { return window_; }
    Display* testDisplay() { return display_.display(); }

    // A quad of screen vertices over the pixels [left, right) x [top, bottom).
    void drawScreenQuad(float left, float top, float right, float bottom, float z,
                        std::uint32_t colour);
    // A triangle of screen vertices in the order given.
    void drawScreenTriangle(const float (&xy)[6], std::uint32_t colour);
    // Vertices of any format, drawn as a strip.
    void drawStrip(const void* vertices, std::uint32_t bytes, std::uint32_t stride,
                   std::uint32_t format, std::uint32_t triangles);

    // 0xRRGGBB of a back-buffer pixel, y down as Direct3D counts it.
    std::uint32_t pixel(int x, int y);
    float depth(int x, int y);

private:
    VirtualDisplay display_;
    XConnection connection_;
    LinuxClock clock_;
    std::unique_ptr<XWindowSystem> windows_;
    std::unique_ptr<GlxDirect3D> direct3D_;
    std::unique_ptr<gfx::Device> device_;
    std::unique_ptr<gfx::VertexBuffer> buffer_;
    WindowHandle window_ = 0;
};

// A texture of the format with its texels written row by row.
std::unique_ptr<gfx::Texture> makeTexture(gfx::Device& device, std::uint32_t format, int width,
                                          int height, const std::vector<std::uint32_t>& texels);

// Channels of 0xRRGGBB within one step of each other.
bool near(std::uint32_t a, std::uint32_t b);
