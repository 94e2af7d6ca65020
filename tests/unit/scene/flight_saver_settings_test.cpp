/*
 * Checks when the saver's settings record is stored, forced or read back. The record has its
 * first-run values from construction; prepare then stores them, except in the preview, which
 * overrides some values and leaves the store untouched.
 */
#include <gtest/gtest.h>

#include "testing/saver_rig.h"
#include "settings/settings_key.h"

namespace {

constexpr const char* keyPath = settingsKey::path;

TEST(FlightSaverSettings, StartUpStoresAFirstRunOutsideThePreview) {
    SaverRig rig("s.scr /t");
    rig.saver.prepare(1);
    EXPECT_EQ(rig.store.number(keyPath, "Camera Settings"), 1u);
    EXPECT_EQ(rig.saver.settings().cameraChoice, 1);
    EXPECT_TRUE(rig.store.hasValue(keyPath, "AllScreensSame")) << "with the per-screen values";
}

TEST(FlightSaverSettings, ThePreviewForcesItsValuesAndStoresNothing) {
    SaverRig rig("s.scr /p 4242");
    rig.saver.prepare(1);
    // Even the key must be absent: creating it without values would already count as a write.
    EXPECT_FALSE(rig.store.hasKey(keyPath));
    EXPECT_EQ(rig.saver.settings().cameraChoice, 0);
    EXPECT_EQ(rig.saver.settings().showNames, 0);
}

TEST(FlightSaverSettings, TheDialogsEntriesStoreAndReadBack) {
    SaverRig rig("s.scr /c");
    rig.saver.prepare(1);
    rig.saver.settings().cameraChoice = 4;
    rig.saver.storeSettings();
    EXPECT_EQ(rig.store.number(keyPath, "Camera Settings"), 4u);
    rig.saver.settings().cameraChoice = 2;  // a change the user cancels
    // Reading back replaces the unsaved 2 with the stored 4, which is how a cancelled change is
    // undone.
    EXPECT_TRUE(rig.saver.readStoredSettings());
    EXPECT_EQ(rig.saver.settings().cameraChoice, 4);
}

TEST(FlightSaverSettings, TheRecordStartsWithTheFirstRunValues) {
    SaverRig rig("s.scr /c");
    // prepare is not called here, so these values come from construction alone.
    const SaverSettings& settings = rig.saver.settings();
    EXPECT_EQ(settings.showDust, 1);
    EXPECT_EQ(settings.fontColour.red, 255);
    EXPECT_STREQ(settings.defaultAudioPath, " ");
}

}  // namespace
