/*
 * Tests RecordingDevice and the CallLog it writes to. A test scripts results by pushing them on a
 * queue or by arming a creation counter, makes calls through the device, then checks the returned
 * results, the state the device kept and the calls in the log. Refused calls are logged too, so
 * the log's counts can exceed the device's own counts of successes. The log is held by shared_ptr
 * and may serve several devices; it keeps the ids and live counts, which is why both can be
 * checked after a device is gone.
 */
#include "testing/recording_device.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace gfx {
namespace {

using result::invalidCall;

// Sets the size, the format and the windowed flag; the other fields keep what a
// default-constructed PresentParameters holds.
PresentParameters windowedParameters(std::uint32_t width, std::uint32_t height) {
    PresentParameters p;
    p.backBufferWidth = width;
    p.backBufferHeight = height;
    p.backBufferFormat = Format::x8r8g8b8;
    p.windowed = 1;
    return p;
}

TEST(RecordingDevice, CooperativeLevelPlaysItsScriptThenTheDefault) {
    RecordingDevice device;
    // Pushed results come back in the order they were pushed, one for each call; once they are
    // used up, defaultResult answers.
    device.cooperativeLevel.push(result::deviceLost);
    device.cooperativeLevel.push(result::deviceNotReset);
    EXPECT_EQ(device.testCooperativeLevel(), result::deviceLost);
    EXPECT_EQ(device.testCooperativeLevel(), result::deviceNotReset);
    EXPECT_EQ(device.testCooperativeLevel(), result::ok);
    // The default is read when the call is made, so changing it now affects a device whose script
    // has already run out.
    device.cooperativeLevel.defaultResult = result::deviceLost;
    EXPECT_EQ(device.testCooperativeLevel(), result::deviceLost);
    // Two scripted answers and two from the default: the log counts them all, whatever they
    // returned.
    EXPECT_EQ(device.log().count(CallKind::testCooperativeLevel), 4u);
}

TEST(RecordingDevice, PresentCountsOnlySuccessfulPresents) {
    RecordingDevice device;
    device.presentResults.push(result::deviceLost);
    EXPECT_EQ(device.present(), result::deviceLost);
    EXPECT_EQ(device.present(), result::ok);
    // The lost present is in the log, which therefore shows 2 calls, but it does not raise
    // presentCount.
    EXPECT_EQ(device.presentCount(), 1u);
    EXPECT_EQ(device.log().count(CallKind::present), 2u);
}

TEST(RecordingDevice, ResetFailsWhileDefaultPoolObjectsLive) {
    RecordingDevice device;
    PresentParameters parameters = windowedParameters(640, 480);
    // Both pointers are declared after the device, so they are destroyed before it.
    std::unique_ptr<VertexBuffer> dynamicBuffer;
    std::unique_ptr<Texture> managedTexture;
    ASSERT_EQ(device.createVertexBuffer(840, Usage::writeOnly | Usage::dynamic, 0,
                                        Pool::defaultPool, dynamicBuffer),
              result::ok);
    ASSERT_EQ(device.createTexture(64, 64, 1, 0, Format::a8r8g8b8, Pool::managed,
                                   managedTexture),
              result::ok);

    // The dynamic buffer in the default pool is what blocks this reset; the managed texture is
    // alive for both resets and does not stop the second.
    EXPECT_EQ(device.reset(parameters), invalidCall);
    // This is the smart pointer's reset, which destroys the buffer. With no default-pool object
    // left, the same device call now succeeds.
    dynamicBuffer.reset();
    EXPECT_EQ(device.reset(parameters), result::ok);  // managed objects survive a reset
    // The refused attempt is not counted, so two calls give a count of 1.
    EXPECT_EQ(device.resetCount(), 1u);
    EXPECT_EQ(device.live().textures, 1);
}

TEST(RecordingDevice, ResetFailsWhileStateBlocksLive) {
    RecordingDevice device;
    PresentParameters parameters = windowedParameters(640, 480);
    std::uint32_t token = 0;
    // The render state set between begin and end goes into the block, and endStateBlock hands back
    // the token that names it. The block stays alive until that token is deleted.
    device.beginStateBlock();
    device.setRenderState(RenderState::lighting, 0);
    ASSERT_EQ(device.endStateBlock(token), result::ok);
    EXPECT_EQ(device.reset(parameters), invalidCall);
    device.deleteStateBlock(token);
    EXPECT_EQ(device.reset(parameters), result::ok);
}

TEST(RecordingDevice, ScriptedResetFailureWinsAndChangesNothing) {
    RecordingDevice device(std::make_shared<CallLog>(), windowedParameters(320, 200));
    device.setRenderState(RenderState::zEnable, 1);
    // Nothing here would block a reset, since no default-pool object or state block exists, so the
    // failure can come only from the script.
    device.resetResults.push(result::fail);
    PresentParameters bigger = windowedParameters(800, 600);
    EXPECT_EQ(device.reset(bigger), result::fail);
    // A failed reset must leave the device as it was: the render state is still set and the back
    // buffer is still 320 wide, not the 800 asked for.
    EXPECT_EQ(device.renderState(RenderState::zEnable), 1u);
    EXPECT_EQ(device.presentParameters().backBufferWidth, 320u);
}

TEST(RecordingDevice, SuccessfulResetForgetsStateAndTakesTheNewBackBuffer) {
    RecordingDevice device(std::make_shared<CallLog>(), windowedParameters(320, 200));
    SurfaceDescription description;
    device.getBackBufferDescription(description);
    EXPECT_EQ(description.width, 320u);

    // Sets one value of each kind, so that the checks after the reset would notice a kind that was
    // left behind.
    Matrix view;
    view.m[3][3] = 1;
    device.setTransform(TransformType::view, view);
    device.setRenderState(RenderState::zEnable, 1);
    device.setTextureStageState(0, TextureStageState::colorOp, 4);
    device.lightEnable(0, true);
    PresentParameters bigger = windowedParameters(800, 600);
    ASSERT_EQ(device.reset(bigger), result::ok);

    // Forgotten state reads as if it had never been set: a null pointer for the transform and
    // false for the others.
    EXPECT_EQ(device.transform(TransformType::view), nullptr);
    EXPECT_FALSE(device.renderState(RenderState::zEnable));
    EXPECT_FALSE(device.textureStageState(0, TextureStageState::colorOp));
    EXPECT_FALSE(device.lightEnabled(0));
    // The description has to be fetched again, because the struct still holds the 320 read before
    // the reset.
    device.getBackBufferDescription(description);
    EXPECT_EQ(description.width, 800u);
    EXPECT_EQ(description.height, 600u);
    EXPECT_EQ(device.presentParameters().backBufferWidth, 800u);
}

TEST(RecordingDevice, FailsTheNthCreationOnly) {
    RecordingDevice device;
    // Textures and vertex buffers have separate counters, so the second texture fails and,
    // independently, the first buffer. Without a result argument the failure is outOfVideoMemory,
    // as the expected array shows.
    device.textureCreation.arm(2);
    device.vertexBufferCreation.arm(1, result::outOfMemory);
    std::unique_ptr<Texture> textures[3];
    const Result expected[3] = {result::ok, result::outOfVideoMemory, result::ok};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(device.createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed, textures[i]),
                  expected[i])
            << i;
        // A pointer is filled exactly when the creation succeeded, so here slots 0 and 2 hold
        // textures and slot 1 stays null.
        EXPECT_EQ(textures[i] != nullptr, succeeded(expected[i])) << i;
    }
    std::unique_ptr<VertexBuffer> buffer;
    EXPECT_EQ(device.createVertexBuffer(64, 0, 0, Pool::managed, buffer), result::outOfMemory);
    EXPECT_EQ(buffer, nullptr);
    // The armed failure is spent after one use, so the same request now goes through.
    EXPECT_EQ(device.createVertexBuffer(64, 0, 0, Pool::managed, buffer), result::ok);
    EXPECT_EQ(device.live().textures, 2);
}

TEST(RecordingDevice, OnwardCueFailsEveryLaterCreation) {
    RecordingDevice device;
    // The third argument keeps the failure in force: creation 1 succeeds, and creation 2 and those
    // after it fail until disarm is called.
    device.textureCreation.arm(2, result::outOfVideoMemory, true);
    std::unique_ptr<Texture> texture;
    EXPECT_EQ(device.createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed, texture),
              result::ok);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(device.createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed, texture),
                  result::outOfVideoMemory);
    }
    device.textureCreation.disarm();
    EXPECT_EQ(device.createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed, texture),
              result::ok);
}

TEST(RecordingDevice, CreationIntoAFullSlotReleasesTheOldObjectFirst) {
    RecordingDevice device;
    std::unique_ptr<Texture> slot;
    device.createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed, slot);
    // Arms the very next creation, counted from here and not from the device's first one.
    device.textureCreation.arm(1);
    device.createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed, slot);
    // The old texture is gone although no new one took its place. A caller cannot count on keeping
    // the earlier object when a creation fails.
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(device.live().textures, 0);
}

TEST(RecordingDevice, BadSizesAreRejected) {
    RecordingDevice device;
    std::unique_ptr<Texture> texture;
    std::unique_ptr<VertexBuffer> buffer;
    // Zero is refused as a size, and so is a side of 100000, which is over the device's limit.
    EXPECT_EQ(device.createTexture(0, 8, 1, 0, Format::a8r8g8b8, Pool::managed, texture),
              invalidCall);
    EXPECT_EQ(device.createTexture(8, 100000, 1, 0, Format::a8r8g8b8, Pool::managed, texture),
              invalidCall);
    EXPECT_EQ(device.createVertexBuffer(0, 0, 0, Pool::managed, buffer), invalidCall);
    EXPECT_EQ(device.createVertexBuffer(0xFFFFFFFFu, 0, 0, Pool::managed, buffer), invalidCall);
    // None of the four refused calls may leave an object counted as live.
    EXPECT_EQ(device.live().textures + device.live().vertexBuffers, 0);
}

TEST(RecordingDevice, DestructionIsLoggedAndLiveCountsReturnToZero) {
    auto log = std::make_shared<CallLog>();
    // Declared outside the inner block so that both resources are still alive when the device is
    // destroyed at its end.
    std::unique_ptr<Texture> texture;
    std::unique_ptr<VertexBuffer> buffer;
    {
        RecordingDevice device(log);
        device.createTexture(16, 16, 1, 0, Format::a4r4g4b4, Pool::managed, texture);
        device.createVertexBuffer(64, 0, VertexFormat::lit, Pool::managed, buffer);
        EXPECT_EQ(log->liveTextures, 1);
        EXPECT_EQ(log->liveVertexBuffers, 1);
    }
    // Resources may outlive their device.
    const std::uint32_t textureId = static_cast<RecordingTexture&>(*texture).id();
    // The id was read just before because the texture is gone after this line; the logged
    // destruction is matched to it by that id.
    texture.reset();
    buffer.reset();
    EXPECT_EQ(log->liveTextures, 0);
    EXPECT_EQ(log->liveVertexBuffers, 0);
    EXPECT_EQ(log->liveDevices(), 0);
    const std::size_t destroyed = log->find(CallKind::destroyTexture);
    // Must stop the test on failure, since notFound would otherwise be used as an index into the
    // calls.
    ASSERT_NE(destroyed, CallLog::notFound);
    EXPECT_EQ(log->calls()[destroyed].object, textureId);
    EXPECT_EQ(log->count(CallKind::destroyDevice), 1u);
    EXPECT_EQ(log->count(CallKind::destroyVertexBuffer), 1u);
}

TEST(RecordingDevice, VertexBufferLockGivesWritableMemory) {
    RecordingDevice device;
    std::unique_ptr<VertexBuffer> buffer;
    device.createVertexBuffer(16, Usage::writeOnly, 0, Pool::managed, buffer);
    void* data = nullptr;
    // Locks 8 bytes from offset 4, room for the two floats written next, within a buffer of 16
    // bytes.
    ASSERT_EQ(buffer->lock(4, 8, &data, LockFlags::discard), result::ok);
    const float values[2] = {1.5f, -2.0f};
    std::memcpy(data, values, sizeof values);
    EXPECT_EQ(buffer->lock(0, 0, &data, 0), invalidCall);  // already locked
    EXPECT_EQ(buffer->unlock(), result::ok);
    // An unlock needs a lock to match it; the one lock that succeeded has already been released.
    EXPECT_EQ(buffer->unlock(), invalidCall);

    const auto& recorded = static_cast<RecordingVertexBuffer&>(*buffer);
    float read[2];
    // The pointer from lock already included the offset, so the floats are found 4 bytes into the
    // buffer's own memory.
    std::memcpy(read, recorded.bytes() + 4, sizeof read);
    EXPECT_EQ(read[0], 1.5f);
    EXPECT_EQ(read[1], -2.0f);
    // Finds the first lock logged, which is the one that succeeded, not the refused second
    // attempt. Its third argument is the flags, after offset and size.
    const std::size_t lockIndex = device.log().find(CallKind::lockVertexBuffer);
    ASSERT_NE(lockIndex, CallLog::notFound);
    const Call& lock = device.log().calls()[lockIndex];
    EXPECT_EQ(lock.object, recorded.id());
    EXPECT_EQ(lock.args[2], LockFlags::discard);
}

TEST(RecordingDevice, VertexBufferLockOutsideTheBufferFails) {
    RecordingDevice device;
    std::unique_ptr<VertexBuffer> buffer;
    device.createVertexBuffer(16, 0, 0, Pool::managed, buffer);
    void* data = nullptr;
    // Bytes 8 to 16 would be needed, one more than the 16-byte buffer has.
    EXPECT_EQ(buffer->lock(8, 9, &data, 0), invalidCall);
    // An offset beyond the end is refused even with a size of 0.
    EXPECT_EQ(buffer->lock(17, 0, &data, 0), invalidCall);
    // In 32 bits, 0xFFFFFFF0 + 0x20 wraps round to 0x10, which is 16 and would seem to fit. The
    // range check must not rely on that sum.
    EXPECT_EQ(buffer->lock(0xFFFFFFF0u, 0x20, &data, 0), invalidCall);
    EXPECT_EQ(buffer->lock(0, 0, nullptr, 0), invalidCall);
    // Succeeds because none of the refused calls left the buffer locked.
    EXPECT_EQ(buffer->lock(0, 0, &data, 0), result::ok);
}

TEST(RecordingDevice, TextureLevelsHaveMemoryAndPitch) {
    RecordingDevice device;
    std::unique_ptr<Texture> texture;
    // Asking for 0 levels gives the full chain down to 1x1.
    device.createTexture(8, 4, 0, 0, Format::a4r4g4b4, Pool::managed, texture);
    auto& recorded = static_cast<RecordingTexture&>(*texture);
    EXPECT_EQ(recorded.levelCount(), 4u);  // 8x4, 4x2, 2x1, 1x1

    LockedRect locked;
    ASSERT_EQ(texture->lockRect(1, locked, 0), result::ok);
    EXPECT_EQ(locked.pitch, 8);  // 4 texels of 2 bytes
    // Level 1 is 4x2 with a pitch of 8, so row 1, byte 3 is byte 8 + 3 = 11 of the level, the one
    // read back below.
    static_cast<std::uint8_t*>(locked.bits)[locked.pitch + 3] = 0xAB;
    EXPECT_EQ(texture->lockRect(1, locked, 0), invalidCall);
    EXPECT_EQ(texture->unlockRect(1), result::ok);
    EXPECT_EQ(recorded.levelBits(1)[11], 0xAB);
    // The four levels are numbered 0 to 3, so 4 is out of range.
    EXPECT_EQ(texture->lockRect(4, locked, 0), invalidCall);
    // Locks are kept for each level: level 0 was never locked, so it has nothing to unlock.
    EXPECT_EQ(texture->unlockRect(0), invalidCall);
}

TEST(RecordingDevice, KeepsTheLatestState) {
    RecordingDevice device;
    Matrix world;
    world.m[3][0] = 7;
    device.setTransform(TransformType::world, world);
    device.setRenderState(RenderState::cullMode, 1);
    // The second value replaces the first; the check below expects 3.
    device.setRenderState(RenderState::cullMode, 3);
    // Only stage 1 is set, so the check on stage 0 shows that stages are kept apart.
    device.setTextureStageState(1, TextureStageState::colorOp, 1);
    Light light;
    light.type = LightType::directional;
    device.setLight(0, light);
    // Enabling is separate from setLight, and light 1, which got neither, reads as disabled.
    device.lightEnable(0, true);
    Material material;
    material.power = 12;
    device.setMaterial(material);
    device.setVertexShader(VertexFormat::lit);

    ASSERT_NE(device.transform(TransformType::world), nullptr);
    EXPECT_EQ(device.transform(TransformType::world)->m[3][0], 7.0f);
    EXPECT_EQ(device.renderState(RenderState::cullMode), 3u);
    EXPECT_EQ(device.textureStageState(1, TextureStageState::colorOp), 1u);
    EXPECT_FALSE(device.textureStageState(0, TextureStageState::colorOp));
    ASSERT_NE(device.light(0), nullptr);
    EXPECT_EQ(device.light(0)->type, LightType::directional);
    EXPECT_TRUE(device.lightEnabled(0));
    EXPECT_FALSE(device.lightEnabled(1));
    ASSERT_NE(device.material(), nullptr);
    EXPECT_EQ(device.material()->power, 12.0f);
    EXPECT_EQ(device.vertexShader(), VertexFormat::lit);
}

TEST(RecordingDevice, ScenesDoNotNestAndDrawsNeedASceneAndAStream) {
    RecordingDevice device;
    std::unique_ptr<VertexBuffer> buffer;
    device.createVertexBuffer(64, 0, 0, Pool::managed, buffer);
    device.setStreamSource(0, buffer.get(), 20);

    // The stream is already bound, so only the missing scene can make this draw fail.
    EXPECT_EQ(device.drawPrimitive(PrimitiveType::triangleStrip, 0, 2), invalidCall);
    EXPECT_EQ(device.endScene(), invalidCall);
    EXPECT_EQ(device.beginScene(), result::ok);
    // The refused second begin does not disturb the open scene: the next draw still succeeds, and
    // a single endScene closes it.
    EXPECT_EQ(device.beginScene(), invalidCall);
    EXPECT_EQ(device.drawPrimitive(PrimitiveType::triangleStrip, 0, 2), result::ok);
    // Binding null takes the stream away, so the next draw fails although the scene is open.
    device.setStreamSource(0, nullptr, 0);
    EXPECT_EQ(device.drawPrimitive(PrimitiveType::triangleStrip, 0, 2), invalidCall);
    EXPECT_EQ(device.endScene(), result::ok);

    // The search starts at index 3. The log holds the buffer's creation at 0, the stream at 1 and
    // the refused draw at 2, so the search passes over that draw and finds the successful one at
    // 6.
    const std::size_t lastDraw = device.log().find(CallKind::drawPrimitive, device.id(), 3);
    ASSERT_NE(lastDraw, CallLog::notFound);
    const Call& draw = device.log().calls()[lastDraw];
    EXPECT_EQ(draw.result, result::ok);
    // A logged draw names the vertex buffer bound at that moment as its object; args[2] is the
    // primitive count.
    EXPECT_EQ(draw.object, static_cast<RecordingVertexBuffer&>(*buffer).id());
    EXPECT_EQ(draw.args[0], PrimitiveType::triangleStrip);
    EXPECT_EQ(draw.args[2], 2u);
}

TEST(RecordingDevice, BindsOnlyItsOwnResources) {
    auto log = std::make_shared<CallLog>();
    // The devices share a log but not their resources: an object can be bound only on the device
    // that created it.
    RecordingDevice first(log), second(log);
    std::unique_ptr<Texture> texture;
    std::unique_ptr<VertexBuffer> buffer;
    first.createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed, texture);
    first.createVertexBuffer(64, 0, 0, Pool::managed, buffer);

    EXPECT_EQ(second.setTexture(0, texture.get()), invalidCall);
    EXPECT_EQ(second.setStreamSource(0, buffer.get(), 20), invalidCall);
    EXPECT_EQ(first.setTexture(0, texture.get()), result::ok);
    EXPECT_EQ(first.textureId(0), static_cast<RecordingTexture&>(*texture).id());
    EXPECT_EQ(first.setTexture(0, nullptr), result::ok);
    // An id of 0 stands for an empty stage.
    EXPECT_EQ(first.textureId(0), 0u);
}

TEST(CallLog, SharedLogShowsTheOrderAcrossDevices) {
    auto log = std::make_shared<CallLog>();
    RecordingDevice first(log), second(log), third(log);
    // Only the second device is scripted to be lost, so the loop skips its scene while the other
    // two run theirs.
    second.cooperativeLevel.push(result::deviceLost);

    for (RecordingDevice* device : {&first, &second, &third}) {
        if (device->testCooperativeLevel() != result::ok) continue;
        device->beginScene();
        device->endScene();
    }
    // Each entry is the device's id, a colon and the call's name. The ids follow the order of
    // construction, starting from 0.
    EXPECT_EQ(log->summary(),
              "0:testCooperativeLevel 0:beginScene 0:endScene 1:testCooperativeLevel "
              "2:testCooperativeLevel 2:beginScene 2:endScene");
    EXPECT_EQ(log->count(CallKind::beginScene), 2u);
    EXPECT_EQ(log->count(CallKind::beginScene, second.id()), 0u);
    // Counting from 0 in the summary above, the third device's beginScene is entry 5 and the
    // second device's lost answer is entry 3.
    EXPECT_EQ(log->find(CallKind::beginScene, third.id()), 5u);
    EXPECT_EQ(log->find(CallKind::present), CallLog::notFound);
    EXPECT_EQ(log->calls()[3].result, result::deviceLost);
    EXPECT_EQ(log->device(second.id()), &second);
    EXPECT_EQ(log->device(7), nullptr);
}

TEST(CallLog, ClearKeepsIdsAndCounts) {
    auto log = std::make_shared<CallLog>();
    RecordingDevice device(log);
    std::unique_ptr<Texture> texture;
    device.createTexture(8, 8, 1, 0, Format::a8r8g8b8, Pool::managed, texture);
    // Drops the recorded calls alone: the texture is still alive and the device still registered,
    // so both must stay known to the log.
    log->clear();
    EXPECT_TRUE(log->calls().empty());
    EXPECT_EQ(log->liveTextures, 1);
    EXPECT_EQ(log->device(device.id()), &device);
    RecordingDevice next(log);
    // Ids are not handed out afresh after a clear, or two live devices would share one.
    EXPECT_NE(next.id(), device.id());
}

}  // namespace
}  // namespace gfx
