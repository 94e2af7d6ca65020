#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "testing/call_log.h"
#include "gfx/device.h"

// Textures and vertex buffers of the recording device: real memory behind
// their locks, and every lock, unlock and destruction written to the log.
namespace gfx {

// What one device has alive; shared with its resources so either may go first.
struct LiveResources {
    int textures = 0;
    int vertexBuffers = 0;
    int defaultPool = 0;  // resources that block a reset
};

struct TextureDescription {
    std::uint32_t width = 0, height = 0, levels = 0, usage = 0, format = 0, pool = 0;
};

struct VertexBufferDescription {
    std::uint32_t length = 0, usage = 0, vertexFormat = 0, pool = 0;
};

// Counts a resource as alive, on its device and in the log, for its lifetime.
class LiveEntry {
public:
    LiveEntry(std::shared_ptr<LiveResources> live, int& deviceCount, int& logCount,
              bool defaultPool);
    ~LiveEntry();
    LiveEntry(const LiveEntry&) = delete;
    LiveEntry& operator=(const LiveEntry&) = delete;

private:
    std::shared_ptr<LiveResources> live_;  // keeps deviceCount valid
    int& deviceCount_;
    int& logCount_;
    bool defaultPool_;
};

class RecordingTexture : public Texture {
public:
    // `description.levels` 0 asks for the whole chain down to 1 x 1.
    RecordingTexture(std::shared_ptr<CallLog> log, int device,
                     std::shared_ptr<LiveResources> live, const TextureDescription& description,
                     std::uint32_t pitchPadding = 0);
    ~RecordingTexture() override;

    Result lockRect(std::uint32_t level, LockedRect& locked, std::uint32_t flags) override;
    Result unlockRect(std::uint32_t level) override;

    std::uint32_t id() const { return id_; }
    int device() const { return device_; }
    const TextureDescription& description() const { return description_; }
    std::uint32_t levelCount() const { return static_cast<std::uint32_t>(levels_.size()); }
    // The texels of a level as last written, rows `pitch` bytes apart; null when out of range.
    const std::uint8_t* levelBits(std::uint32_t level) const;
    std::int32_t pitch(std::uint32_t level) const;

private:
    struct Level {
        std::uint32_t width = 0, height = 0;
        std::int32_t pitch = 0;
        std::vector<std::uint8_t> bits;
        bool locked = false;
    };

    std::shared_ptr<CallLog> log_;
    int device_;
    std::uint32_t id_;
    TextureDescription description_;
    LiveEntry entry_;
    std::vector<Level> levels_;
};

class RecordingVertexBuffer : public VertexBuffer {
public:
    RecordingVertexBuffer(std::shared_ptr<CallLog> log, int device,
                          std::shared_ptr<LiveResources> live,
                          const VertexBufferDescription& description);
    ~RecordingVertexBuffer() override;

    // size 0 locks from offset to the end.
    Result lock(std::uint32_t offset, std::uint32_t size, void** data,
                std::uint32_t flags) override;
    Result unlock() override;

    std::uint32_t id() const { return id_; }
    int device() const { return device_; }
    const VertexBufferDescription& description() const { return description_; }
    bool locked() const { return locked_; }
    const std::uint8_t* bytes() const { return bytes_.data(); }
    std::uint32_t lockCount() const { return lockCount_; }

private:
    std::shared_ptr<CallLog> log_;
    int device_;
    std::uint32_t id_;
    VertexBufferDescription description_;
    LiveEntry entry_;
    std::vector<std::uint8_t> bytes_;
    bool locked_ = false;
    std::uint32_t lockCount_ = 0;
};

}  // namespace gfx
