#pragma once
#include <cstddef>
#include <cstdint>

#include "gfx/device.h"

// A frame pass's device states as a table of (state, value) pairs, applied in
// order: one table at the start of the pass, one at its end.
enum class StateKind : std::uint8_t {
    render,       // SetRenderState(state, value)
    stage0,       // SetTextureStageState(0, state, value)
    lightEnable,  // LightEnable(state, value != 0)
};

struct StateSetting {
    StateKind kind;
    std::uint32_t state;
    std::uint32_t value;
};

void applyStates(gfx::Device& device, const StateSetting* settings, std::size_t count);

template <std::size_t N>
void applyStates(gfx::Device& device, const StateSetting (&settings)[N]) {
    applyStates(device, settings, N);
}
