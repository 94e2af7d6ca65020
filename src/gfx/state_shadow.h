#pragma once
#include <cstdint>

#include "core/result.h"

namespace gfx {

// Direct3D 8's render states, texture-stage states and stage textures as a
// device that is not Direct3D keeps them, with its state blocks:
//   - a state reads as 0, and as not set, until it is set;
//   - while a block records, what is set goes into the block, not the device;
//   - applying a block sets the states it holds; capturing takes the device's
//     values of those states into it;
//   - apply, capture and delete refuse a token not handed out or deleted, and
//     refuse while a block records.
// A device says what a texture slot holds (an id, a pointer of its own).
// Fixed capacities, so nothing is allocated; a block beyond the last is
// refused with outOfMemory.
template <typename TextureSlot>
class StateShadow {
public:
    static constexpr std::uint32_t renderStateCount = 256;
    static constexpr std::uint32_t stageCount = 8;
    static constexpr std::uint32_t stageStateCount = 32;
    static constexpr std::uint32_t blockCapacity = 16;

    std::uint32_t renderState(std::uint32_t state) const {
        return state < renderStateCount ? current_.values.render[state] : 0;
    }
    bool renderStateSet(std::uint32_t state) const {
        return state < renderStateCount && current_.held.render[state];
    }
    std::uint32_t stageState(std::uint32_t stage, std::uint32_t type) const {
        return isStageState(stage, type) ? current_.values.stage[stage][type] : 0;
    }
    bool stageStateSet(std::uint32_t stage, std::uint32_t type) const {
        return isStageState(stage, type) && current_.held.stage[stage][type];
    }
    TextureSlot texture(std::uint32_t stage) const {
        return stage < stageCount ? current_.values.texture[stage] : TextureSlot{};
    }
    bool recording() const { return recording_ != nullptr; }
    std::uint32_t blockCount() const {
        std::uint32_t count = 0;
        for (const Block& block : blocks_) count += block.used && &block != recording_ ? 1 : 0;
        return count;
    }

    Result setRenderState(std::uint32_t state, std::uint32_t value) {
        if (state >= renderStateCount) return result::invalidCall;
        States& target = stateTarget();
        target.values.render[state] = value;
        target.held.render[state] = true;
        return result::ok;
    }
    Result setStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value) {
        if (!isStageState(stage, type)) return result::invalidCall;
        States& target = stateTarget();
        target.values.stage[stage][type] = value;
        target.held.stage[stage][type] = true;
        return result::ok;
    }
    Result setTexture(std::uint32_t stage, TextureSlot texture) {
        if (stage >= stageCount) return result::invalidCall;
        States& target = stateTarget();
        target.values.texture[stage] = texture;
        target.held.texture[stage] = true;
        return result::ok;
    }
    // Every state unset again, as after a reset; blocks stay.
    void forget() { current_ = States{}; }

    Result beginBlock() {
        if (recording_) return result::invalidCall;
        for (Block& block : blocks_) {
            if (block.used) continue;
            block = Block{};
            block.used = true;
            recording_ = &block;
            return result::ok;
        }
        return result::outOfMemory;
    }
    Result endBlock(std::uint32_t& token) {
        if (!recording_) return result::invalidCall;
        // Tokens are never handed out twice, so a deleted one stays refused.
        if (++lastToken_ == 0) ++lastToken_;
        recording_->token = lastToken_;
        token = lastToken_;
        recording_ = nullptr;
        return result::ok;
    }
    Result applyBlock(std::uint32_t token) {
        const Block* block = find(token);
        if (!block) return result::invalidCall;
        copyHeld(block->states, current_, block->states.held);
        return result::ok;
    }
    Result captureBlock(std::uint32_t token) {
        Block* block = find(token);
        if (!block) return result::invalidCall;
        const Held held = block->states.held;
        copyHeld(current_, block->states, held);
        return result::ok;
    }
    Result deleteBlock(std::uint32_t token) {
        Block* block = find(token);
        if (!block) return result::invalidCall;
        *block = Block{};
        return result::ok;
    }

private:
    struct Values {
        std::uint32_t render[renderStateCount] = {};
        std::uint32_t stage[stageCount][stageStateCount] = {};
        TextureSlot texture[stageCount] = {};
    };
    // Which states were set: on the device, since its start or reset; in a
    // block, what the block holds.
    struct Held {
        bool render[renderStateCount] = {};
        bool stage[stageCount][stageStateCount] = {};
        bool texture[stageCount] = {};
    };
    struct States {
        Values values;
        Held held;
    };
    struct Block {
        bool used = false;
        std::uint32_t token = 0;  // 0 while it records
        States states;
    };

    static bool isStageState(std::uint32_t stage, std::uint32_t type) {
        return stage < stageCount && type < stageStateCount;
    }
    States& stateTarget() { return recording_ ? recording_->states : current_; }
    Block* find(std::uint32_t token) {
        if (token == 0 || recording_) return nullptr;
        for (Block& block : blocks_)
            if (block.used && block.token == token) return &block;
        return nullptr;
    }
    // The states of `which` from one set into the other, held there from now on.
    static void copyHeld(const States& from, States& to, const Held& which) {
        for (std::uint32_t s = 0; s < renderStateCount; ++s) {
            if (!which.render[s]) continue;
            to.values.render[s] = from.values.render[s];
            to.held.render[s] = true;
        }
        for (std::uint32_t stage = 0; stage < stageCount; ++stage) {
            for (std::uint32_t t = 0; t < stageStateCount; ++t) {
                if (!which.stage[stage][t]) continue;
                to.values.stage[stage][t] = from.values.stage[stage][t];
                to.held.stage[stage][t] = true;
            }
            if (!which.texture[stage]) continue;
            to.values.texture[stage] = from.values.texture[stage];
            to.held.texture[stage] = true;
        }
    }

    States current_;
    Block blocks_[blockCapacity];
    Block* recording_ = nullptr;
    std::uint32_t lastToken_ = 0;
};

}  // namespace gfx
