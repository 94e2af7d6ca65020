#include "testing/recording_device.h"

#include <cstring>
#include <utility>

namespace gfx {

namespace {

// Null means the key was never stored, which callers keep apart from a stored 0. The pointer leads
// into the map node: it stays valid while other keys are added and shows later overwrites of its
// own key, but dies when the map is cleared, as forgetState() does.
template <typename Key, typename Value>
const Value* lookUp(const std::map<Key, Value>& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

std::uint32_t floatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

// A null log is replaced by a fresh one, so log_ can be used without checks from here on. The id
// is drawn from log_, which relies on log_ being declared before id_ in the class.
RecordingDevice::RecordingDevice(std::shared_ptr<CallLog> log,
                                 const PresentParameters& parameters)
    : log_(log ? std::move(log) : std::make_shared<CallLog>()),
      id_(log_->newDeviceId()),
      parameters_(parameters) {
    // Copied as given, zeros included; reset() differs in that a zero there keeps the earlier
    // value.
    backBuffer.width = parameters.backBufferWidth;
    backBuffer.height = parameters.backBufferHeight;
    backBuffer.format = parameters.backBufferFormat;
    backBuffer.usage = Usage::renderTarget;
    log_->attach(id_, this);
}

// Withdraws the pointer the constructor gave the log, since the log is shared and can outlive the
// device. The destroy entry itself needs only the id.
RecordingDevice::~RecordingDevice() {
    log_->attach(id_, nullptr);
    record(CallKind::destroyDevice, result::ok);
}

// Common exit of the device calls: adds this device's id and returns what the log hands back, so a
// method can log and return in one statement.
Result RecordingDevice::record(CallKind kind, Result r, std::uint32_t object, std::uint32_t arg0,
                               std::uint32_t arg1, std::uint32_t arg2, std::uint32_t arg3) {
    return log_->record(id_, kind, r, object, arg0, arg1, arg2, arg3);
}

const Matrix* RecordingDevice::transform(std::uint32_t type) const {
    return lookUp(transforms_, type);
}

std::optional<std::uint32_t> RecordingDevice::renderState(std::uint32_t state) const {
    if (!states_.renderStateSet(state)) return std::nullopt;
    return states_.renderState(state);
}

std::optional<std::uint32_t> RecordingDevice::textureStageState(std::uint32_t stage,
                                                                std::uint32_t type) const {
    if (!states_.stageStateSet(stage, type)) return std::nullopt;
    return states_.stageState(stage, type);
}

const Light* RecordingDevice::light(std::uint32_t index) const { return lookUp(lights_, index); }

// A light that was switched off and one never mentioned both read as false.
bool RecordingDevice::lightEnabled(std::uint32_t index) const {
    const bool* enabled = lookUp(lightsEnabled_, index);
    return enabled && *enabled;
}

std::uint32_t RecordingDevice::textureId(std::uint32_t stage) const {
    return states_.texture(stage);
}

std::uint32_t RecordingDevice::streamSourceId(std::uint32_t stream) const {
    const Stream* source = lookUp(streams_, stream);
    return source ? source->bufferId : 0;
}

std::uint32_t RecordingDevice::streamStride(std::uint32_t stream) const {
    const Stream* source = lookUp(streams_, stream);
    return source ? source->stride : 0;
}

// Life of the device.

Result RecordingDevice::testCooperativeLevel() {
    return record(CallKind::testCooperativeLevel, cooperativeLevel.next());
}

Result RecordingDevice::reset(const PresentParameters& parameters) {
    Result r = resetResults.next();
    const bool stateBlocksLive = states_.blockCount() > 0 || states_.recording();
    if (succeeded(r) && (live_->defaultPool > 0 || stateBlocksLive)) {
        r = result::invalidCall;
    }
    if (succeeded(r)) {
        ++resets_;
        parameters_ = parameters;
        if (parameters.backBufferWidth) backBuffer.width = parameters.backBufferWidth;
        if (parameters.backBufferHeight) backBuffer.height = parameters.backBufferHeight;
        if (parameters.backBufferFormat) backBuffer.format = parameters.backBufferFormat;
        forgetState();
    }
    return record(CallKind::reset, r, 0, parameters.backBufferWidth, parameters.backBufferHeight,
                  parameters.backBufferFormat, static_cast<std::uint32_t>(parameters.windowed));
}

void RecordingDevice::forgetState() {
    states_.forget();
    transforms_.clear();
    lights_.clear();
    lightsEnabled_.clear();
    hasMaterial_ = false;
    material_ = Material{};
    streams_.clear();
    vertexShader_ = 0;
    pixelShader_ = 0;
    inScene_ = false;
}

// Only successful presents are counted; failed ones appear in the log alone.
Result RecordingDevice::present() {
    const Result r = presentResults.next();
    if (succeeded(r)) ++presents_;
    return record(CallKind::present, r);
}

Result RecordingDevice::getBackBufferDescription(SurfaceDescription& description) {
    description = backBuffer;
    return record(CallKind::getBackBufferDescription, result::ok);
}

Result RecordingDevice::getDeviceCaps(DeviceCaps& reported) {
    reported = caps;
    return record(CallKind::getDeviceCaps, result::ok);
}

// Fields not named here keep the defaults of DeviceCaps. The 4096 limits are only what is
// reported: createTexture() checks maxTextureSize, so a test that changes one must change the
// other to keep them in step.
DeviceCaps RecordingDevice::defaultCaps() {
    DeviceCaps c;
    c.deviceType = DeviceType::hardware;
    c.maxTextureWidth = 4096;
    c.maxTextureHeight = 4096;
    return c;
}

// State.

Result RecordingDevice::setTransform(std::uint32_t type, const Matrix& matrix) {
    transforms_[type] = matrix;
    return record(CallKind::setTransform, result::ok, 0, type);
}

Result RecordingDevice::setRenderState(std::uint32_t state, std::uint32_t value) {
    return record(CallKind::setRenderState, states_.setRenderState(state, value), 0, state,
                  value);
}

Result RecordingDevice::setTextureStageState(std::uint32_t stage, std::uint32_t type,
                                             std::uint32_t value) {
    return record(CallKind::setTextureStageState, states_.setStageState(stage, type, value), 0,
                  stage, type, value);
}

Result RecordingDevice::setLight(std::uint32_t index, const Light& light) {
    lights_[index] = light;
    return record(CallKind::setLight, result::ok, 0, index, light.type);
}

Result RecordingDevice::lightEnable(std::uint32_t index, bool enable) {
    lightsEnabled_[index] = enable;
    return record(CallKind::lightEnable, result::ok, 0, index, enable ? 1 : 0);
}

Result RecordingDevice::setMaterial(const Material& material) {
    material_ = material;
    hasMaterial_ = true;
    return record(CallKind::setMaterial, result::ok);
}

Result RecordingDevice::setTexture(std::uint32_t stage, Texture* texture) {
    std::uint32_t id = 0;
    if (texture) {
        const auto* ours = dynamic_cast<RecordingTexture*>(texture);
        if (!ours || ours->device() != id_) {
            return record(CallKind::setTexture, result::invalidCall, 0, stage);
        }
        id = ours->id();
    }
    return record(CallKind::setTexture, states_.setTexture(stage, id), id, stage);
}

Result RecordingDevice::setPixelShader(std::uint32_t handle) {
    pixelShader_ = handle;
    return record(CallKind::setPixelShader, result::ok, 0, handle);
}

// State blocks.

Result RecordingDevice::beginStateBlock() {
    return record(CallKind::beginStateBlock, states_.beginBlock());
}

Result RecordingDevice::endStateBlock(std::uint32_t& token) {
    const Result r = states_.endBlock(token);
    return record(CallKind::endStateBlock, r, succeeded(r) ? token : 0);
}

Result RecordingDevice::applyStateBlock(std::uint32_t token) {
    return record(CallKind::applyStateBlock, states_.applyBlock(token), token);
}

Result RecordingDevice::captureStateBlock(std::uint32_t token) {
    return record(CallKind::captureStateBlock, states_.captureBlock(token), token);
}

Result RecordingDevice::deleteStateBlock(std::uint32_t token) {
    return record(CallKind::deleteStateBlock, states_.deleteBlock(token), token);
}

// Drawing.

Result RecordingDevice::clear(std::uint32_t flags, std::uint32_t colour, float z,
                              std::uint32_t stencil) {
    return record(CallKind::clear, result::ok, 0, flags, colour, floatBits(z), stencil);
}

// A nested begin fails but leaves the scene open, so one endScene() closes it however many begins
// came before.
Result RecordingDevice::beginScene() {
    const Result r = inScene_ ? result::invalidCall : result::ok;
    inScene_ = true;
    return record(CallKind::beginScene, r);
}

Result RecordingDevice::endScene() {
    const Result r = inScene_ ? result::ok : result::invalidCall;
    inScene_ = false;
    return record(CallKind::endScene, r);
}

// A null buffer stores id 0 yet keeps the given stride, so streamStride() can be nonzero on an
// empty stream. A refused buffer leaves the stream as it was.
Result RecordingDevice::setStreamSource(std::uint32_t stream, VertexBuffer* buffer,
                                        std::uint32_t stride) {
    std::uint32_t id = 0;
    if (buffer) {
        const auto* ours = dynamic_cast<RecordingVertexBuffer*>(buffer);
        if (!ours || ours->device() != id_) {
            return record(CallKind::setStreamSource, result::invalidCall, 0, stream,
                          stride);
        }
        id = ours->id();
    }
    streams_[stream] = Stream{id, stride};
    return record(CallKind::setStreamSource, result::ok, id, stream, stride);
}

Result RecordingDevice::setVertexShader(std::uint32_t vertexFormat) {
    vertexShader_ = vertexFormat;
    return record(CallKind::setVertexShader, result::ok, 0, vertexFormat);
}

// Only stream 0 is examined. The log entry carries its buffer id and the current vertex shader
// value, so a test can tell what a draw used without replaying earlier calls.
Result RecordingDevice::drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex,
                                      std::uint32_t primitiveCount) {
    const std::uint32_t buffer = streamSourceId(0);
    const Result r = inScene_ && buffer != 0 ? result::ok : result::invalidCall;
    return record(CallKind::drawPrimitive, r, buffer, primitiveType, startVertex, primitiveCount,
                  vertexShader_);
}

// Resources.

Result RecordingDevice::createVertexBuffer(std::uint32_t length, std::uint32_t usage,
                                           std::uint32_t vertexFormat, std::uint32_t pool,
                                           std::unique_ptr<VertexBuffer>& buffer) {
    // Cleared before any check, so a failed call leaves the caller with null; a buffer passed in
    // is destroyed even then.
    buffer.reset();
    // A refused length does not use up a creation cue. The limit itself is allowed: by default
    // 67108864 bytes pass and 67108865 fail.
    Result r = length == 0 || length > maxVertexBufferLength ? result::invalidCall
                                                             : vertexBufferCreation.next();
    std::uint32_t id = 0;
    if (succeeded(r)) {
        auto created = std::make_unique<RecordingVertexBuffer>(
            log_, id_, live_, VertexBufferDescription{length, usage, vertexFormat, pool});
        id = created->id();
        buffer = std::move(created);
    }
    return record(CallKind::createVertexBuffer, r, id, length, usage, vertexFormat, pool);
}

Result RecordingDevice::createTexture(std::uint32_t width, std::uint32_t height,
                                      std::uint32_t levels, std::uint32_t usage,
                                      std::uint32_t format, std::uint32_t pool,
                                      std::unique_ptr<Texture>& texture) {
    texture.reset();
    // Either side may equal maxTextureSize; with the default, 4096 by 1 passes and 4097 by 1 fails
    // before the cue is asked.
    const bool badSize = width == 0 || height == 0 || width > maxTextureSize ||
                         height > maxTextureSize;
    Result r = badSize ? result::invalidCall : textureCreation.next();
    std::uint32_t id = 0;
    if (succeeded(r)) {
        auto created = std::make_unique<RecordingTexture>(
            log_, id_, live_, TextureDescription{width, height, levels, usage, format, pool},
            texturePitchPadding);
        id = created->id();
        texture = std::move(created);
    }
    // The log has room for four arguments, so levels and usage are left out here and kept only in
    // the texture's description.
    return record(CallKind::createTexture, r, id, width, height, format, pool);
}

}  // namespace gfx
