#include "scene/pass_states.h"

void applyStates(gfx::Device& device, const StateSetting* settings, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const StateSetting& s = settings[i];
        switch (s.kind) {
            case StateKind::render: device.setRenderState(s.state, s.value); break;
            case StateKind::stage0: device.setTextureStageState(0, s.state, s.value); break;
            case StateKind::lightEnable: device.lightEnable(s.state, s.value != 0); break;
        }
    }
}
