#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "gfx/device.h"

// A frame pass's device states as a table of (state, value) pairs, applied in
// order: one table at the start of the pass, one at its end.
enum class StateKind : std::uint8_t {
    render,       // SetRenderState(state, value)
    stage0,       // SetTextureStageState(0, state, value)
    lightEnable,  // LightEnable(state, value != 0)
};

struct StateSetting {
    StateKind kind = StateKind::render;
    std::uint32_t state = 0;
    std::uint32_t value = 0;
};

// A named group of a few settings, such as "blending SRCALPHA-INVSRCALPHA".
struct StateGroup {
    static constexpr std::size_t capacity = 3;
    StateSetting settings[capacity] = {};
    std::size_t count = 0;
};

// More than `capacity` settings do not compile where the group is constexpr.
constexpr StateGroup states(std::initializer_list<StateSetting> settings) {
    StateGroup g;
    for (const StateSetting& s : settings) g.settings[g.count++] = s;
    return g;
}

// Applies the groups in order.
void applyStates(gfx::Device& device, std::initializer_list<StateGroup> groups);
