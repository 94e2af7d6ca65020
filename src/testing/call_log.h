#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/result.h"

// The shared record of what recording devices were asked to do. Several
// devices can write to one log, so a test sees the order of calls across
// outputs. Devices and resources hold it shared, so any of them may go first.
namespace gfx {

class RecordingDevice;

enum class CallKind : std::uint8_t {
    createDevice,
    destroyDevice,
    releaseDirect3D,
    testCooperativeLevel,
    reset,
    present,
    getBackBufferDescription,
    getDeviceCaps,
    setTransform,
    setRenderState,
    setTextureStageState,
    setLight,
    lightEnable,
    setMaterial,
    setTexture,
    setPixelShader,
    beginStateBlock,
    endStateBlock,
    applyStateBlock,
    captureStateBlock,
    deleteStateBlock,
    clear,
    beginScene,
    endScene,
    setStreamSource,
    setVertexShader,
    drawPrimitive,
    createVertexBuffer,
    destroyVertexBuffer,
    lockVertexBuffer,
    unlockVertexBuffer,
    createTexture,
    destroyTexture,
    lockTexture,
    unlockTexture,
};

const char* callName(CallKind kind);

// One call. `object` names the resource or state block concerned (0 for none);
// `args` hold the call's key numbers in argument order.
struct Call {
    int device = 0;
    CallKind kind = CallKind::present;
    std::uint32_t object = 0;
    std::uint32_t args[4] = {};
    Result result = result::ok;
};

class CallLog {
public:
    static constexpr int anyDevice = -1;
    static constexpr std::size_t notFound = static_cast<std::size_t>(-1);

    explicit CallLog(std::size_t reservedCalls = 1 << 14);

    // Records one call and returns its result, so a caller can end with it.
    Result record(int device, CallKind kind, Result r, std::uint32_t object = 0,
                  std::uint32_t arg0 = 0, std::uint32_t arg1 = 0, std::uint32_t arg2 = 0,
                  std::uint32_t arg3 = 0);
    // Forgets the calls but keeps the capacity, the ids and the live counts.
    void clear() { calls_.clear(); }
    const std::vector<Call>& calls() const { return calls_; }

    std::size_t count(CallKind kind, int device = anyDevice) const;
    // Index of the first matching call at or after `from`, or notFound.
    std::size_t find(CallKind kind, int device = anyDevice, std::size_t from = 0) const;
    // "device:name" of every call, space separated; handy in assertion messages.
    std::string summary() const;

    // Ids of devices and resources, unique within the log; 0 is never used.
    int newDeviceId();
    std::uint32_t newObjectId() { return ++lastObjectId_; }

    // The devices that are alive, by id (null once destroyed).
    void attach(int id, RecordingDevice* device);
    RecordingDevice* device(int id) const;
    int liveDevices() const;

    // Live resources across every device of the log.
    int liveTextures = 0;
    int liveVertexBuffers = 0;

private:
    std::vector<Call> calls_;
    std::vector<RecordingDevice*> devices_;
    std::uint32_t lastObjectId_ = 0;
};

}  // namespace gfx
