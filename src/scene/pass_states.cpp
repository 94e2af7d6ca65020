/*
 * Sends each setting of the given groups to the device call its kind selects. Only a group's first
 * `count` entries are read, since the rest are unused defaults.
 */
#include "scene/pass_states.h"

void applyStates(gfx::Device& device, std::initializer_list<StateGroup> groups) {
    for (const StateGroup& g : groups) {
        for (std::size_t i = 0; i < g.count; ++i) {
            const StateSetting& s = g.settings[i];
            switch (s.kind) {
                case StateKind::render: device.setRenderState(s.state, s.value); break;
                case StateKind::stage0: device.setTextureStageState(0, s.state, s.value); break;
                case StateKind::lightEnable: device.lightEnable(s.state, s.value != 0); break;
            }
        }
    }
}
