/*
 * Appends each reported call to one vector, so an index in it is a point in time across devices,
 * and counts, searches and the summary are all worked out from that vector. A second vector is
 * indexed by device id: newDeviceId reserves a slot, attach fills or empties it, and device and
 * liveDevices read it. The log holds plain pointers and does not own the devices.
 */
#include "testing/call_log.h"

#include <algorithm>

namespace gfx {

// With no default label, a compiler that checks enum switches can report a new CallKind that lacks
// a name here. A value outside the enum ends at "?".
const char* callName(CallKind kind) {
    switch (kind) {
        case CallKind::createDevice: return "createDevice";
        case CallKind::destroyDevice: return "destroyDevice";
        case CallKind::releaseDirect3D: return "releaseDirect3D";
        case CallKind::testCooperativeLevel: return "testCooperativeLevel";
        case CallKind::reset: return "reset";
        case CallKind::present: return "present";
        case CallKind::getBackBufferDescription: return "getBackBufferDescription";
        case CallKind::getDeviceCaps: return "getDeviceCaps";
        case CallKind::setTransform: return "setTransform";
        case CallKind::setRenderState: return "setRenderState";
        case CallKind::setTextureStageState: return "setTextureStageState";
        case CallKind::setLight: return "setLight";
        case CallKind::lightEnable: return "lightEnable";
        case CallKind::setMaterial: return "setMaterial";
        case CallKind::setTexture: return "setTexture";
        case CallKind::setPixelShader: return "setPixelShader";
        case CallKind::beginStateBlock: return "beginStateBlock";
        case CallKind::endStateBlock: return "endStateBlock";
        case CallKind::applyStateBlock: return "applyStateBlock";
        case CallKind::captureStateBlock: return "captureStateBlock";
        case CallKind::deleteStateBlock: return "deleteStateBlock";
        case CallKind::clear: return "clear";
        case CallKind::beginScene: return "beginScene";
        case CallKind::endScene: return "endScene";
        case CallKind::setStreamSource: return "setStreamSource";
        case CallKind::setVertexShader: return "setVertexShader";
        case CallKind::drawPrimitive: return "drawPrimitive";
        case CallKind::createVertexBuffer: return "createVertexBuffer";
        case CallKind::destroyVertexBuffer: return "destroyVertexBuffer";
        case CallKind::lockVertexBuffer: return "lockVertexBuffer";
        case CallKind::unlockVertexBuffer: return "unlockVertexBuffer";
        case CallKind::createTexture: return "createTexture";
        case CallKind::destroyTexture: return "destroyTexture";
        case CallKind::lockTexture: return "lockTexture";
        case CallKind::unlockTexture: return "unlockTexture";
    }
    return "?";
}

// Reserving up front spares the vector from reallocating, and so from moving recorded calls, until
// that many have been logged.
CallLog::CallLog(std::size_t reservedCalls) { calls_.reserve(reservedCalls); }

// The result is stored and handed back unchanged, so failed calls are in the log as well.
Result CallLog::record(int device, CallKind kind, Result r, std::uint32_t object,
                       std::uint32_t arg0, std::uint32_t arg1, std::uint32_t arg2,
                       std::uint32_t arg3) {
    calls_.push_back(Call{device, kind, object, {arg0, arg1, arg2, arg3}, r});
    return r;
}

// Ids are slot indexes and never negative, so anyDevice (-1) cannot be mistaken for a real device.
std::size_t CallLog::count(CallKind kind, int device) const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.kind == kind && (device == anyDevice || c.device == device);
    }));
}

// To step through matches, pass the last hit plus one as `from`: with matches at 2 and 5, a search
// from 3 gives 5. A start at or past the end gives notFound.
std::size_t CallLog::find(CallKind kind, int device, std::size_t from) const {
    for (std::size_t i = from; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (c.kind == kind && (device == anyDevice || c.device == device)) return i;
    }
    return notFound;
}

std::string CallLog::summary() const {
    std::string text;
    for (const Call& c : calls_) {
        // The space goes before every entry but the first, as in "0:beginScene 0:endScene".
        if (!text.empty()) text += ' ';
        text += std::to_string(c.device);
        text += ':';
        text += callName(c.kind);
    }
    return text;
}

// The slot stays null until attach is called. Slots are never removed, so an id is not handed out
// twice.
int CallLog::newDeviceId() {
    devices_.push_back(nullptr);
    return static_cast<int>(devices_.size()) - 1;
}

// Passing null marks the device as destroyed; an id that was not handed out is ignored.
void CallLog::attach(int id, RecordingDevice* device) {
    if (id >= 0 && static_cast<std::size_t>(id) < devices_.size()) devices_[id] = device;
}

// Null means either an unknown id or a slot with no device attached.
RecordingDevice* CallLog::device(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= devices_.size()) return nullptr;
    return devices_[id];
}

int CallLog::liveDevices() const {
    return static_cast<int>(
        std::count_if(devices_.begin(), devices_.end(), [](auto* d) { return d != nullptr; }));
}

}  // namespace gfx
