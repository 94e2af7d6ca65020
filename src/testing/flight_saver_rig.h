#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testing/scripted_media.h"
#include "testing/recording_device.h"
#include "testing/host_fakes.h"
#include "testing/saver_host_probe.h"
#include "testing/camera_path_files.h"
#include "scene/flight_saver.h"
#include "testing/fake_glyph_rasterizer.h"

// A 32-bit top-left TGA as wide as its resource id and one row high, so a
// texture's width tells which resource it came from.
inline std::vector<std::uint8_t> identifyingTga(int resourceId) {
    const auto width = static_cast<std::uint16_t>(resourceId);
    std::vector<std::uint8_t> tga(18, 0);
    tga[2] = 2;  // uncompressed true colour
    tga[12] = static_cast<std::uint8_t>(width & 0xff);
    tga[13] = static_cast<std::uint8_t>(width >> 8);
    tga[14] = 1;
    tga[16] = 32;
    tga[17] = 0x28;  // 8 alpha bits, top-left origin
    tga.resize(18 + 4u * width, 0xff);
    return tga;
}

// The shipped camera paths and an identifying image under every "DDS" id;
// ids in `missing` are not found.
class SceneResourceLibrary : public ResourceLibrary {
public:
    std::vector<int> missing;

    bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) override {
        if (std::string(type) == "CAM") return paths_.find(type, id, data, size);
        if (std::string(type) != "DDS") return false;
        for (int m : missing) {
            if (m == id) return false;
        }
        std::vector<std::uint8_t>& image = images_[id];
        if (image.empty()) image = identifyingTga(id);
        data = image.data();
        size = image.size();
        return true;
    }

private:
    CameraFileLibrary paths_;
    std::map<int, std::vector<std::uint8_t>> images_;
};

// What the device held when a draw was issued.
struct DrawSnapshot {
    std::uint32_t buffer = 0, primitiveType = 0, startVertex = 0, primitiveCount = 0;
    std::uint32_t vertexFormat = 0, stride = 0, texture = 0;
    std::map<std::uint32_t, std::uint32_t> renderStates;
    std::map<std::uint32_t, std::uint32_t> stage0;
    bool light0 = false;
    gfx::Matrix world, view;
    gfx::Material material;
    std::vector<float> leadingVertices;  // the stream's first two vertices as floats

    std::uint32_t state(std::uint32_t renderState) const {
        const auto found = renderStates.find(renderState);
        return found == renderStates.end() ? 0xdeadbeef : found->second;
    }
    std::uint32_t stage(std::uint32_t type) const {
        const auto found = stage0.find(type);
        return found == stage0.end() ? 0xdeadbeef : found->second;
    }
};

// A recording device that takes a snapshot of its state at every draw.
class SnapshotDevice : public gfx::RecordingDevice {
public:
    using RecordingDevice::RecordingDevice;
    std::vector<DrawSnapshot> draws;

    Result setStreamSource(std::uint32_t stream, gfx::VertexBuffer* buffer,
                           std::uint32_t stride) override {
        if (stream == 0) stream0_ = dynamic_cast<gfx::RecordingVertexBuffer*>(buffer);
        return RecordingDevice::setStreamSource(stream, buffer, stride);
    }
    Result drawPrimitive(std::uint32_t type, std::uint32_t start, std::uint32_t count) override {
        draws.push_back(snapshot(type, start, count));
        return RecordingDevice::drawPrimitive(type, start, count);
    }

private:
    DrawSnapshot snapshot(std::uint32_t type, std::uint32_t start, std::uint32_t count) const {
        DrawSnapshot s;
        s.buffer = streamSourceId(0);
        s.primitiveType = type;
        s.startVertex = start;
        s.primitiveCount = count;
        s.vertexFormat = vertexShader();
        s.stride = streamStride(0);
        s.texture = textureId(0);
        for (std::uint32_t state = 0; state < 256; ++state) {
            if (auto value = renderState(state)) s.renderStates[state] = *value;
            if (auto value = textureStageState(0, state)) s.stage0[state] = *value;
        }
        s.light0 = lightEnabled(0);
        if (const gfx::Matrix* m = transform(gfx::TransformType::world)) s.world = *m;
        if (const gfx::Matrix* m = transform(gfx::TransformType::view)) s.view = *m;
        if (const gfx::Material* m = material()) s.material = *m;
        if (stream0_ && s.stride >= 8 && stream0_->description().length >= 2 * s.stride) {
            s.leadingVertices.resize(2 * s.stride / 4);
            std::memcpy(s.leadingVertices.data(), stream0_->bytes(), 2 * s.stride);
        }
        return s;
    }

    gfx::RecordingVertexBuffer* stream0_ = nullptr;
};

// FlightSaver with its host state open to the tests through its probe.
class TestFlightSaver : public FlightSaver {
public:
    using FlightSaver::FlightSaver;
    using FlightSaver::buildStaticGeometry;
    using FlightSaver::loadTextures;
    using FlightSaver::scene_;

    SaverHostProbe probe() { return SaverHostProbe(*this); }
};

// A saver with one recording device per screen, all writing to one log.
struct FlightRig : HostFakes {
    SceneResourceLibrary resources;
    FakeGlyphRasterizer glyphs;
    std::shared_ptr<gfx::CallLog> log = std::make_shared<gfx::CallLog>();
    std::vector<SnapshotDevice*> devices;
    ScriptedMediaSystem media;
    TestFlightSaver saver{services(), clock, resources, media, glyphs};

    explicit FlightRig(int screens = 1, RunMode mode = RunMode::Windowed) {
        saver.probe().runMode() = mode;
        saver.probe().renderArea() = Rect{0, 0, 800, 600};
        saver.probe().screenArea() = saver.probe().renderArea();
        for (int i = 0; i < screens; ++i) addScreen();
    }
    SnapshotDevice& device(int screen = 0) { return *devices[static_cast<std::size_t>(screen)]; }

    void addScreen() {
        auto device = std::make_unique<SnapshotDevice>(log);
        devices.push_back(device.get());
        addScreen(std::move(device));
    }
    // A screen drawn by a device of the caller's, which need not take snapshots.
    void addScreen(std::unique_ptr<gfx::Device> device) {
        saver.probe().outputs()[saver.probe().outputCount()].device = std::move(device);
        ++saver.probe().outputCount();
    }
    // The names, the dust, the frame rate and the information panel, all on or all off.
    void showOverlays(bool shown) {
        SaverSettings& s = saver.settings();
        s.showNames = s.showDust = s.showFps = s.showPlanetInfo = shown ? 1 : 0;
    }
    Result create(int screen = 0) {
        saver.probe().selectOutput(static_cast<std::uint32_t>(screen));
        return saver.createSceneResources();
    }
    // Creates a screen's resources with that screen's render area.
    Result createSized(int screen, const Rect& area) {
        saver.probe().renderArea() = area;
        return create(screen);
    }
    Result release(int screen = 0) {
        saver.probe().selectOutput(static_cast<std::uint32_t>(screen));
        return saver.releaseSceneResources();
    }
    const SceneResources& table(int screen = 0) const { return saver.screenResources(screen); }
};
