#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "testing/call_log.h"
#include "gfx/device.h"
#include "gfx/state_shadow.h"
#include "testing/recording_resources.h"
#include "testing/result_cues.h"

// A device that draws nothing: it logs every call, keeps the state it was
// given and fails on cue. It follows the rules of Direct3D 8 that the saver
// depends on: Reset fails while default-pool objects or state blocks live and
// forgets all device state; scenes do not nest; draws happen inside a scene;
// render states, stage states, textures and their blocks are gfx::StateShadow's,
// with a stage's texture kept by its id.
namespace gfx {

class RecordingDevice : public Device {
public:
    explicit RecordingDevice(std::shared_ptr<CallLog> log = std::make_shared<CallLog>(),
                             const PresentParameters& parameters = {});
    ~RecordingDevice() override;
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    // Cues. Reset runs its script first; an ok there still fails while
    // default-pool objects or state blocks live.
    ResultScript cooperativeLevel;
    ResultScript resetResults;
    ResultScript presentResults;
    FailCue textureCreation;
    FailCue vertexBufferCreation;
    std::uint32_t maxTextureSize = 4096;
    // Bytes added to every texture row, as drivers pad them; lockers must use the pitch.
    std::uint32_t texturePitchPadding = 0;
    std::uint32_t maxVertexBufferLength = 1u << 26;
    // What getBackBufferDescription reports; a reset takes the new size and format.
    SurfaceDescription backBuffer;
    // What getDeviceCaps reports.
    DeviceCaps caps = defaultCaps();

    // What the device was told.
    int id() const { return id_; }
    CallLog& log() { return *log_; }
    const std::shared_ptr<CallLog>& sharedLog() const { return log_; }
    const PresentParameters& presentParameters() const { return parameters_; }
    std::uint32_t presentCount() const { return presents_; }
    std::uint32_t resetCount() const { return resets_; }
    const LiveResources& live() const { return *live_; }
    std::size_t stateBlockCount() const { return states_.blockCount(); }
    bool inScene() const { return inScene_; }
    bool recordingStateBlock() const { return states_.recording(); }
    using States = StateShadow<std::uint32_t>;
    const States& states() const { return states_; }

    // The current state; null or empty where nothing was set since creation or reset.
    const Matrix* transform(std::uint32_t type) const;
    std::optional<std::uint32_t> renderState(std::uint32_t state) const;
    std::optional<std::uint32_t> textureStageState(std::uint32_t stage, std::uint32_t type) const;
    const Light* light(std::uint32_t index) const;
    bool lightEnabled(std::uint32_t index) const;
    const Material* material() const { return hasMaterial_ ? &material_ : nullptr; }
    // Id of the texture bound to a stage, 0 for none.
    std::uint32_t textureId(std::uint32_t stage) const;
    // Id of the vertex buffer on a stream, 0 for none, and its stride.
    std::uint32_t streamSourceId(std::uint32_t stream) const;
    std::uint32_t streamStride(std::uint32_t stream) const;
    std::uint32_t vertexShader() const { return vertexShader_; }
    std::uint32_t pixelShader() const { return pixelShader_; }

    Result testCooperativeLevel() override;
    Result reset(const PresentParameters& parameters) override;
    Result present() override;
    Result getBackBufferDescription(SurfaceDescription& description) override;
    Result getDeviceCaps(DeviceCaps& caps) override;

    Result setTransform(std::uint32_t type, const Matrix& matrix) override;
    Result setRenderState(std::uint32_t state, std::uint32_t value) override;
    Result setTextureStageState(std::uint32_t stage, std::uint32_t type,
                                std::uint32_t value) override;
    Result setLight(std::uint32_t index, const Light& light) override;
    Result lightEnable(std::uint32_t index, bool enable) override;
    Result setMaterial(const Material& material) override;
    Result setTexture(std::uint32_t stage, Texture* texture) override;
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
    Result setStreamSource(std::uint32_t stream, VertexBuffer* buffer,
                           std::uint32_t stride) override;
    Result setVertexShader(std::uint32_t vertexFormat) override;
    Result drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex,
                         std::uint32_t primitiveCount) override;

    Result createVertexBuffer(std::uint32_t length, std::uint32_t usage,
                              std::uint32_t vertexFormat, std::uint32_t pool,
                              std::unique_ptr<VertexBuffer>& buffer) override;
    Result createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                         std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                         std::unique_ptr<Texture>& texture) override;

private:
    static DeviceCaps defaultCaps();

    struct Stream {
        std::uint32_t bufferId = 0, stride = 0;
    };

    Result record(CallKind kind, Result r, std::uint32_t object = 0, std::uint32_t arg0 = 0,
                  std::uint32_t arg1 = 0, std::uint32_t arg2 = 0, std::uint32_t arg3 = 0);
    void forgetState();

    std::shared_ptr<CallLog> log_;
    int id_;
    std::shared_ptr<LiveResources> live_ = std::make_shared<LiveResources>();
    PresentParameters parameters_;
    std::uint32_t presents_ = 0, resets_ = 0;

    States states_;
    std::map<std::uint32_t, Matrix> transforms_;
    std::map<std::uint32_t, Light> lights_;
    std::map<std::uint32_t, bool> lightsEnabled_;
    Material material_;
    bool hasMaterial_ = false;
    std::map<std::uint32_t, Stream> streams_;
    std::uint32_t vertexShader_ = 0, pixelShader_ = 0;
    bool inScene_ = false;
};

}  // namespace gfx
