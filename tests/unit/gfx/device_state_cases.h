/*
 * Checks through Device's calls that the state shadow follows what is set, and that state blocks
 * record, apply, capture and delete as they should. The suite is parameterized by type: a test
 * source instantiates it with its device wrapper, and each case gets a new one in the fixture.
 * Cases act through device() and compare what states() holds afterwards. Most blocks come from
 * recordBlock, which holds the same three states each time, so a case can tell what a block may
 * change from what it must leave alone.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "gfx/device.h"

namespace gfx {

// The state shadow's rules as a device that keeps one shows them through
// Device, one set of cases for every such device. A device under test
// gives:
//   bool ready();                  // whether the device could be made
//   Device& device();
//   const auto& states();          // its StateShadow
//   static auto slotOf(Texture*);  // what its shadow keeps for a texture
template <typename DeviceUnderTest>
class DeviceStates : public ::testing::Test {
protected:
    using Shadow = std::decay_t<decltype(std::declval<DeviceUnderTest&>().states())>;

    // A fatal failure here makes googletest skip the case's body, so no case runs on a device that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(under.ready()); }

    Device& device() { return under.device(); }
    const Shadow& states() { return under.states(); }

    // The caller owns the texture. EXPECT is used because ASSERT needs a function returning void.
    std::unique_ptr<Texture> makeTexture() {
        std::unique_ptr<Texture> texture;
        EXPECT_EQ(device().createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed,
                                         texture),
                  result::ok);
        return texture;
    }

    // A block holding the z test, stage 0's colour operation and stage 0's texture.
    std::uint32_t recordBlock(std::uint32_t zEnable, Texture* texture) {
        // Stays 0 if no block is made, which callers can tell from a real token.
        std::uint32_t token = 0;
        EXPECT_EQ(device().beginStateBlock(), result::ok);
        device().setRenderState(RenderState::zEnable, zEnable);
        device().setTextureStageState(0, TextureStageState::colorOp,
                                      TextureOp::selectArg1);
        device().setTexture(0, texture);
        EXPECT_EQ(device().endStateBlock(token), result::ok);
        return token;
    }

    // Outlives the textures a case holds as locals, since the body ends before the fixture is
    // destroyed.
    DeviceUnderTest under;
};

TYPED_TEST_SUITE_P(DeviceStates);

TYPED_TEST_P(DeviceStates, TheLatestValueOfEachStateIsKept) {
    const std::unique_ptr<Texture> texture = this->makeTexture();
    Device& device = this->device();
    EXPECT_EQ(device.setRenderState(RenderState::zEnable, 0), result::ok);
    // Set twice with different values, so a shadow that kept the first one would fail.
    EXPECT_EQ(device.setRenderState(RenderState::srcBlend, Blend::invSrcAlpha), result::ok);
    EXPECT_EQ(device.setRenderState(RenderState::srcBlend, Blend::srcAlpha), result::ok);
    EXPECT_EQ(device.setTextureStageState(0, TextureStageState::colorOp, TextureOp::disable),
              result::ok);
    EXPECT_EQ(device.setTexture(0, texture.get()), result::ok);

    EXPECT_EQ(this->states().renderState(RenderState::zEnable), 0u);
    EXPECT_EQ(this->states().renderState(RenderState::srcBlend), Blend::srcAlpha);
    EXPECT_EQ(this->states().stageState(0, TextureStageState::colorOp), TextureOp::disable);
    // Devices may keep different things for a texture, so both sides go through the wrapper's
    // slotOf.
    EXPECT_EQ(this->states().texture(0), TypeParam::slotOf(texture.get()));
    EXPECT_EQ(device.setTexture(0, nullptr), result::ok);
    EXPECT_EQ(this->states().texture(0), TypeParam::slotOf(nullptr));
}

TYPED_TEST_P(DeviceStates, RecordingABlockSetsNothingOnTheDevice) {
    const std::unique_ptr<Texture> texture = this->makeTexture();
    this->device().setRenderState(RenderState::zEnable, 1);
    // Read beforehand rather than assumed, so the case does not depend on a device's default.
    const std::uint32_t colourOp = this->states().stageState(0, TextureStageState::colorOp);

    // The block's z test, 0, differs from the 1 just set, so a recording that leaked through would
    // show.
    const std::uint32_t token = this->recordBlock(0, texture.get());
    EXPECT_NE(token, 0u);
    EXPECT_FALSE(this->states().recording());
    EXPECT_EQ(this->states().renderState(RenderState::zEnable), 1u);
    EXPECT_EQ(this->states().stageState(0, TextureStageState::colorOp), colourOp);
    EXPECT_EQ(this->states().texture(0), TypeParam::slotOf(nullptr));
}

TYPED_TEST_P(DeviceStates, ApplyingABlockSetsOnlyTheStatesItHolds) {
    // Recorded before the states are set, so applying it has to turn the z test from 1 back to 0.
    const std::uint32_t token = this->recordBlock(0, nullptr);
    this->device().setRenderState(RenderState::zEnable, 1);
    // The block does not hold this state, so it must still be 1 after the block is applied.
    this->device().setRenderState(RenderState::alphaBlendEnable, 1);

    ASSERT_EQ(this->device().applyStateBlock(token), result::ok);
    EXPECT_EQ(this->states().renderState(RenderState::zEnable), 0u);
    EXPECT_EQ(this->states().stageState(0, TextureStageState::colorOp),
              TextureOp::selectArg1);
    EXPECT_EQ(this->states().renderState(RenderState::alphaBlendEnable), 1u);
}

// The text's way: a block captures the caller's states, another draws, the
// first puts them back.
TYPED_TEST_P(DeviceStates, CaptureThenApplyRestoresTheCallersState) {
    const std::unique_ptr<Texture> atlas = this->makeTexture();
    const std::unique_ptr<Texture> callers = this->makeTexture();
    const std::uint32_t colourOp = this->states().stageState(0, TextureStageState::colorOp);
    // The values recorded here are placeholders: the capture below replaces them, and only the
    // choice of states matters.
    const std::uint32_t saved = this->recordBlock(0, atlas.get());
    const std::uint32_t drawing = this->recordBlock(0, atlas.get());

    this->device().setRenderState(RenderState::zEnable, 1);
    this->device().setTexture(0, callers.get());
    // The block now holds z test 1, the caller's texture and the original colour operation, in
    // place of 0, the atlas and selectArg1.
    ASSERT_EQ(this->device().captureStateBlock(saved), result::ok);
    ASSERT_EQ(this->device().applyStateBlock(drawing), result::ok);
    EXPECT_EQ(this->states().renderState(RenderState::zEnable), 0u);
    EXPECT_EQ(this->states().texture(0), TypeParam::slotOf(atlas.get()));

    ASSERT_EQ(this->device().applyStateBlock(saved), result::ok);
    EXPECT_EQ(this->states().renderState(RenderState::zEnable), 1u);
    EXPECT_EQ(this->states().texture(0), TypeParam::slotOf(callers.get()));
    // The case never set this state directly, so its return shows that the capture took in every
    // state the block holds.
    EXPECT_EQ(this->states().stageState(0, TextureStageState::colorOp), colourOp);
}

TYPED_TEST_P(DeviceStates, MisuseIsRefused) {
    Device& device = this->device();
    std::uint32_t token = 0;
    // No recording is open yet, so there is nothing to end.
    EXPECT_EQ(device.endStateBlock(token), result::invalidCall);
    EXPECT_EQ(device.applyStateBlock(0), result::invalidCall);
    // No block exists at this point, so 42 cannot be a valid token.
    EXPECT_EQ(device.applyStateBlock(42), result::invalidCall);
    EXPECT_EQ(device.captureStateBlock(42), result::invalidCall);
    EXPECT_EQ(device.deleteStateBlock(42), result::invalidCall);

    // A valid token, so the refusals below can only come from the open recording.
    const std::uint32_t kept = this->recordBlock(0, nullptr);
    ASSERT_EQ(device.beginStateBlock(), result::ok);
    EXPECT_EQ(device.beginStateBlock(), result::invalidCall);
    EXPECT_EQ(device.applyStateBlock(kept), result::invalidCall);
    EXPECT_EQ(device.captureStateBlock(kept), result::invalidCall);
    EXPECT_EQ(device.deleteStateBlock(kept), result::invalidCall);
    // The refused calls must leave the recording open, or this would fail. The block holds no
    // states and still gets a token.
    ASSERT_EQ(device.endStateBlock(token), result::ok);

    // A deleted token is never handed out again, so it stays refused.
    EXPECT_EQ(device.deleteStateBlock(token), result::ok);
    EXPECT_EQ(device.deleteStateBlock(token), result::invalidCall);
    const std::uint32_t next = this->recordBlock(0, nullptr);
    // Even if the new block takes the freed slot, the old token must not lead to it.
    EXPECT_NE(next, token);
    EXPECT_EQ(device.applyStateBlock(token), result::invalidCall);
    // The refused deletion during the recording, and the deletion of another block, must leave
    // this one usable.
    EXPECT_EQ(device.applyStateBlock(kept), result::ok);
}

TYPED_TEST_P(DeviceStates, BlocksBeyondTheLastSlotAreRefusedUntilOneIsDeleted) {
    Device& device = this->device();
    std::uint32_t first = 0;
    // Filling up to exactly the capacity relies on the fixture's device starting without blocks.
    for (std::uint32_t i = 0; i < TestFixture::Shadow::blockCapacity; ++i) {
        const std::uint32_t token = this->recordBlock(0, nullptr);
        ASSERT_NE(token, 0u) << i;
        if (i == 0) first = token;
    }
    // The refusal comes at the start of a recording, before any state could be lost in a block
    // with no slot.
    EXPECT_EQ(device.beginStateBlock(), result::outOfMemory);
    // A refused start must not leave the shadow recording, or later set calls would miss the
    // device.
    EXPECT_FALSE(this->states().recording());
    ASSERT_EQ(device.deleteStateBlock(first), result::ok);
    EXPECT_NE(this->recordBlock(0, nullptr), 0u);
}

// A new case has to be named here as well; googletest reports one that is defined but not
// registered.
REGISTER_TYPED_TEST_SUITE_P(DeviceStates, TheLatestValueOfEachStateIsKept,
                            RecordingABlockSetsNothingOnTheDevice,
                            ApplyingABlockSetsOnlyTheStatesItHolds,
                            CaptureThenApplyRestoresTheCallersState, MisuseIsRefused,
                            BlocksBeyondTheLastSlotAreRefusedUntilOneIsDeleted);

}  // namespace gfx
