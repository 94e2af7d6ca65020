/*
 * Backs textures and vertex buffers with plain heap memory that a lock exposes directly, so a test
 * can read back what was written. Each object takes its id from the shared log at construction and
 * reports its locks, unlocks and destruction there under that id. A LiveEntry member keeps the
 * counts of live objects in step with the object's lifetime. Refused locks and unlocks are logged
 * too, with invalidCall.
 */
#include "testing/recording_resources.h"

#include <utility>

#include "gfx/pixel_formats.h"
#include "testing/result_cues.h"

namespace gfx {

LiveEntry::LiveEntry(std::shared_ptr<LiveResources> live, int& deviceCount, int& logCount,
                     bool defaultPool)
    : live_(std::move(live)),
      deviceCount_(deviceCount),
      logCount_(logCount),
      defaultPool_(defaultPool) {
    // The counters are references into the LiveResources and the log. live_ keeps the first alive;
    // the owner must keep the log alive, which it does by declaring log_ ahead of its entry.
    ++deviceCount_;
    ++logCount_;
    if (defaultPool_) ++live_->defaultPool;
}

LiveEntry::~LiveEntry() {
    --deviceCount_;
    --logCount_;
    if (defaultPool_) --live_->defaultPool;
}

namespace {

// Halves each side, holding it at 1, until both are 1: 256 x 64 gives 9 levels, since the longer
// side decides.
std::uint32_t chainLength(std::uint32_t width, std::uint32_t height) {
    std::uint32_t levels = 1;
    while (width > 1 || height > 1) {
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
        ++levels;
    }
    return levels;
}

}  // namespace

RecordingTexture::RecordingTexture(std::shared_ptr<CallLog> log, int device,
                                   std::shared_ptr<LiveResources> live,
                                   const TextureDescription& description,
                                   std::uint32_t pitchPadding)
    : log_(std::move(log)),
      device_(device),
      id_(log_->newObjectId()),
      description_(description),
      entry_(live, live->textures, log_->liveTextures, description.pool == Pool::defaultPool) {
    // A level count of 0 or one beyond the full chain becomes the full chain: 4 x 4 has 3 levels,
    // so a request for 10 yields 3.
    const std::uint32_t chain = chainLength(description.width, description.height);
    const std::uint32_t count =
        description.levels == 0 || description.levels > chain ? chain : description.levels;
    levels_.resize(count);
    const std::uint32_t texelBytes = pixelFormat(description.format).bytesPerTexel;
    std::uint32_t width = description.width, height = description.height;
    for (Level& level : levels_) {
        level.width = width;
        level.height = height;
        // The padding is added in bytes to every level's row: 4 texels of 2 bytes with padding 6
        // give a pitch of 14.
        level.pitch = static_cast<std::int32_t>(width * texelBytes + pitchPadding);
        level.bits.assign(static_cast<std::size_t>(level.pitch) * height, 0);
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
    }
}

RecordingTexture::~RecordingTexture() {
    // Runs before entry_ is destroyed, so the live counts still include this texture when the call
    // is logged.
    log_->record(device_, CallKind::destroyTexture, result::ok, id_);
}

Result RecordingTexture::lockRect(std::uint32_t level, LockedRect& locked, std::uint32_t flags) {
    Result r = result::invalidCall;
    // Locks are tracked per level, so different levels can be locked together, but a second lock
    // of the same level fails and leaves `locked` untouched.
    if (level < levels_.size() && !levels_[level].locked) {
        Level& target = levels_[level];
        target.locked = true;
        locked.pitch = target.pitch;
        locked.bits = target.bits.data();
        r = result::ok;
    }
    return log_->record(device_, CallKind::lockTexture, r, id_, level, flags);
}

Result RecordingTexture::unlockRect(std::uint32_t level) {
    Result r = result::invalidCall;
    if (level < levels_.size() && levels_[level].locked) {
        levels_[level].locked = false;
        r = result::ok;
    }
    return log_->record(device_, CallKind::unlockTexture, r, id_, level);
}

const std::uint8_t* RecordingTexture::levelBits(std::uint32_t level) const {
    return level < levels_.size() ? levels_[level].bits.data() : nullptr;
}

std::int32_t RecordingTexture::pitch(std::uint32_t level) const {
    return level < levels_.size() ? levels_[level].pitch : 0;
}

RecordingVertexBuffer::RecordingVertexBuffer(std::shared_ptr<CallLog> log, int device,
                                             std::shared_ptr<LiveResources> live,
                                             const VertexBufferDescription& description)
    : log_(std::move(log)),
      device_(device),
      id_(log_->newObjectId()),
      description_(description),
      entry_(live, live->vertexBuffers, log_->liveVertexBuffers,
             description.pool == Pool::defaultPool),
      bytes_(description.length, 0) {}

RecordingVertexBuffer::~RecordingVertexBuffer() {
    log_->record(device_, CallKind::destroyVertexBuffer, result::ok, id_);
}

Result RecordingVertexBuffer::lock(std::uint32_t offset, std::uint32_t size, void** data,
                                   std::uint32_t flags) {
    // Summed in 64 bits so that a huge size cannot wrap: 16 + 0xFFFFFFF8 would be 8 in 32 bits and
    // pass the check.
    const std::uint64_t end = static_cast<std::uint64_t>(offset) + size;
    Result r = result::invalidCall;
    // With size 0 the end equals the offset, so any offset up to the buffer's length passes.
    if (data && !locked_ && offset <= bytes_.size() && end <= bytes_.size()) {
        locked_ = true;
        ++lockCount_;
        *data = bytes_.data() + offset;
        r = result::ok;
    }
    return log_->record(device_, CallKind::lockVertexBuffer, r, id_, offset, size, flags);
}

Result RecordingVertexBuffer::unlock() {
    const Result r = locked_ ? result::ok : result::invalidCall;
    locked_ = false;
    return log_->record(device_, CallKind::unlockVertexBuffer, r, id_);
}

}  // namespace gfx
