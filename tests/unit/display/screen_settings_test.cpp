/*
 * Checks how screenSettings keeps each monitor's display choices in a subkey of the settings key
 * and reads them back into the adapter records. ScreenRig links monitors and adapters to each
 * other, opens the settings key around each read or write, and verifies that no key is left open.
 * A subkey is numbered by the monitor's position, starting at 1, and the GUID stored in it decides
 * whether the saved mode still applies to the present adapter. MemoryStore stands in for the real
 * store and records the order of writes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/screen_settings.h"
#include "testing/memory_store.h"
#include "settings/settings_key.h"

namespace {

// Has to stay above the two paths below, which are built from it when the program starts;
// initialisation follows the order of definition.
const std::string settingsPath = settingsKey::path;
const std::string screen1 = settingsPath + "\\Screen 1";
const std::string screen2 = settingsPath + "\\Screen 2";

// Test GUIDs differ only in their first word. The fixed values further on, up to the last byte,
// make a partly copied GUID show in a byte comparison.
gfx::Guid guid(std::uint32_t first) {
    gfx::Guid g;
    g.data1 = first;
    g.data2 = 0x1234;
    g.data4[7] = 0x99;
    return g;
}

// The raw memory image of the GUID, which is the form the "Adapter ID" value holds in the store.
std::vector<std::uint8_t> bytesOf(const gfx::Guid& g) {
    std::vector<std::uint8_t> bytes(sizeof g);
    std::memcpy(bytes.data(), &g, sizeof g);
    return bytes;
}

// Monitors whose adapter ordinals the test gives (-1: no adapter), with a
// store that holds the settings key.
struct ScreenRig {
    MonitorList monitors;
    AdapterList adapters;
    MemoryStore store;
    bool allScreensSame = false;

    // Entry i is the adapter ordinal of monitor i: {-1, 0} makes a first monitor without an
    // adapter and a second one driven by adapter 0.
    explicit ScreenRig(const std::vector<std::int32_t>& adapterOfMonitor) {
        for (std::int32_t adapter : adapterOfMonitor) {
            monitors.records[monitors.count].adapterIndex = adapter;
            if (adapter >= 0) {
                adapters.records[adapter] = std::make_unique<AdapterRecord>();
                // The link back from adapter to monitor. rememberFallbackMode receives only the
                // adapter record, so this index is what leads it to the right subkey.
                adapters.records[adapter]->monitorIndex = static_cast<std::int32_t>(monitors.count);
                // Adapter 0 gets a GUID starting with 0xA0, adapter 1 one starting with 0xA1; the
                // tests rely on these values.
                adapters.records[adapter]->identifier.deviceIdentifier = guid(0xA0 + adapter);
                // The highest ordinal plus one, whatever order the ordinals are given in.
                adapters.count = std::max<std::uint32_t>(adapters.count, adapter + 1);
            }
            ++monitors.count;
        }
        store.createPath(settingsPath);
    }
    AdapterRecord& adapter(int i) { return *adapters.records[i]; }

    void read() { withKey([&](StoreKey key) {
        screenSettings::read(store, key, monitors, adapters, allScreensSame); }); }
    void write() { withKey([&](StoreKey key) {
        screenSettings::write(store, key, monitors, adapters, allScreensSame); }); }

    template <typename Pass>
    void withKey(Pass pass) {
        StoreKey key = 0;
        // A failed assertion returns from withKey only, so the pass is skipped but the calling
        // test carries on.
        ASSERT_TRUE(store.openKey(store::userRoot, settingsPath.c_str(), StoreAccess::read, key));
        pass(key);
        // Closed before the count is taken, so anything still open was left behind by the pass.
        store.closeKey(key);
        EXPECT_EQ(store.openKeyCount(), 0u) << "every subkey is closed";
    }
};

TEST(ScreenSettingsRead, FirstRunCreatesAnEmptySubkeyPerMonitorAndLeavesTheFieldsAtZero) {
    ScreenRig rig({0});
    rig.read();
    EXPECT_TRUE(rig.store.hasKey(screen1));
    // Reading creates the subkey but writes no values into it.
    EXPECT_TRUE(rig.store.writeOrder(screen1).empty());
    const AdapterRecord& a = rig.adapter(0);
    EXPECT_EQ(a.chosenWidth + a.chosenHeight + a.chosenFormat, 0u);
    EXPECT_FALSE(a.leaveBlack);
    EXPECT_FALSE(a.hardwareDisabled);
    EXPECT_FALSE(rig.allScreensSame);
}

TEST(ScreenSettingsRead, TheStoredModeCountsOnlyForTheAdapterItWasStoredFor) {
    struct Case {
        const char* name;
        bool storeId;
        // The rig's adapter has 0xA0 here, so 0xB7 stands for a different card. Ignored when
        // storeId is false.
        std::uint32_t idOf;  // first word of the stored GUID
        bool modeApplies;
    } const cases[] = {
        {"same adapter", true, 0xA0, true},
        {"replaced video card", true, 0xB7, false},
        {"no Adapter ID", false, 0, true},
        {"all-zero Adapter ID", true, 0, true},
    };
    for (const Case& c : cases) {
        ScreenRig rig({0});
        if (c.storeId) {
            // guid(0) would still set data2 and data4[7], so the all-zero GUID has to be made
            // separately.
            const gfx::Guid stored = c.idOf == 0 ? gfx::Guid{} : guid(c.idOf);
            rig.store.plant(screen1, "Adapter ID", MemoryStore::ValueType::binary, bytesOf(stored));
        }
        rig.store.plantNumber(screen1, "Leave Black", 1);
        rig.store.plantNumber(screen1, "Disable Hardware", 1);
        rig.store.plantNumber(screen1, "Width", 1024);
        rig.store.plantNumber(screen1, "Height", 768);
        rig.store.plantNumber(screen1, "Format", 22);
        rig.read();
        const AdapterRecord& a = rig.adapter(0);
        EXPECT_TRUE(a.leaveBlack) << c.name << ": Leave Black always applies";
        // The hardware switch belongs to the adapter, as the mode does, and is dropped along with
        // it.
        EXPECT_EQ(a.hardwareDisabled, c.modeApplies) << c.name;
        EXPECT_EQ(a.chosenWidth, c.modeApplies ? 1024u : 0u) << c.name;
        EXPECT_EQ(a.chosenHeight, c.modeApplies ? 768u : 0u) << c.name;
        EXPECT_EQ(a.chosenFormat, c.modeApplies ? 22u : 0u) << c.name;
    }
}

TEST(ScreenSettingsRead, MissingOrMisshapenValuesLeaveTheirFields) {
    ScreenRig rig({0});
    AdapterRecord& a = rig.adapter(0);
    // Values other than the defaults, so a field that was reset can be told from one that was left
    // alone.
    a.chosenWidth = 800;
    a.chosenHeight = 600;
    a.leaveBlack = true;
    rig.allScreensSame = true;
    // Binary data where a number is expected is ignored, and the width of 800 stays. "Height" is
    // missing altogether.
    rig.store.plant(screen1, "Width", MemoryStore::ValueType::binary, {1, 2});
    rig.store.plant(screen1, "Adapter ID", MemoryStore::ValueType::binary, {1, 2, 3});
    rig.store.plantNumber(screen1, "Format", 23);
    rig.read();
    EXPECT_EQ(a.chosenWidth, 800u);
    EXPECT_EQ(a.chosenHeight, 600u);
    EXPECT_EQ(a.chosenFormat, 23u) << "a short Adapter ID reads as absent";
    EXPECT_TRUE(a.leaveBlack);
    EXPECT_TRUE(rig.allScreensSame);
}

TEST(ScreenSettings, AMonitorWithoutAdapterKeepsItsNumberAndGetsNoSubkey) {
    // The first monitor has no adapter but still uses up number 1, so the settings of adapter 0
    // are found in "Screen 2".
    ScreenRig rig({-1, 0});
    rig.store.plantNumber(screen2, "Width", 640);
    rig.store.plantNumber(settingsPath, "AllScreensSame", 1);
    rig.read();
    EXPECT_EQ(rig.adapter(0).chosenWidth, 640u);
    EXPECT_TRUE(rig.allScreensSame);
    rig.write();
    // Neither the read nor the write may create a subkey for the monitor without an adapter.
    EXPECT_FALSE(rig.store.hasKey(screen1));
    EXPECT_EQ(rig.store.number(screen2, "Width"), 640u);
}

TEST(ScreenSettingsWrite, WritesEveryValueInOrderWithTheAdaptersGuid) {
    ScreenRig rig({0, 1});
    rig.allScreensSame = true;
    AdapterRecord& second = rig.adapter(1);
    second.leaveBlack = true;
    second.hardwareDisabled = true;
    second.chosenWidth = 1280;
    second.chosenHeight = 1024;
    second.chosenFormat = 21;
    rig.write();

    EXPECT_EQ(rig.store.number(settingsPath, "AllScreensSame"), 1u);
    const std::vector<std::string> order{"Leave Black", "Disable Hardware", "Width",
                                         "Height",      "Format",           "Adapter ID"};
    EXPECT_EQ(rig.store.writeOrder(screen1), order);
    EXPECT_EQ(rig.store.writeOrder(screen2), order);
    // Fields that were never set are written as 0 rather than left out.
    EXPECT_EQ(rig.store.number(screen1, "Width"), 0u);
    EXPECT_EQ(rig.store.number(screen2, "Leave Black"), 1u);
    EXPECT_EQ(rig.store.number(screen2, "Disable Hardware"), 1u);
    EXPECT_EQ(rig.store.number(screen2, "Width"), 1280u);
    EXPECT_EQ(rig.store.number(screen2, "Height"), 1024u);
    EXPECT_EQ(rig.store.number(screen2, "Format"), 21u);
    const MemoryStore::Value* id = rig.store.find(screen2, "Adapter ID");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->type, MemoryStore::ValueType::binary);
    EXPECT_EQ(id->bytes, bytesOf(guid(0xA1)));

    // Read back unchanged by a fresh set of records.
    ScreenRig again({0, 1});
    // Replaces the new rig's own store. Its adapters carry the same GUIDs as before, so the stored
    // mode is accepted.
    again.store = rig.store;
    again.read();
    EXPECT_TRUE(again.allScreensSame);
    EXPECT_EQ(again.adapter(1).chosenWidth, 1280u);
    EXPECT_TRUE(again.adapter(1).hardwareDisabled);
}

TEST(ScreenSettingsWrite, ARefusedSubkeyIsSkipped) {
    ScreenRig rig({0, 1});
    // The failure on the first monitor must not stop the loop before the second.
    rig.store.refuse(screen1);
    rig.write();
    EXPECT_FALSE(rig.store.hasKey(screen1));
    EXPECT_TRUE(rig.store.hasValue(screen2, "Adapter ID"));
}

TEST(RememberFallbackMode, StoresTheModeAndGuidAtOnceAndNothingElse) {
    // Adapter 0 sits on the second monitor, so a subkey numbered from the adapter ordinal would be
    // the wrong one.
    ScreenRig rig({-1, 0});
    AdapterRecord& a = rig.adapter(0);
    // Set in the record but expected to be absent from the values written below: only the mode and
    // the GUID are stored.
    a.leaveBlack = true;
    screenSettings::rememberFallbackMode(rig.store, settingsPath.c_str(), a,
                                         gfx::DisplayMode{1024, 768, 0, 23});
    EXPECT_EQ(a.chosenWidth, 1024u);
    EXPECT_EQ(a.chosenHeight, 768u);
    EXPECT_EQ(a.chosenFormat, 23u);
    EXPECT_EQ(rig.store.writeOrder(screen2),
              (std::vector<std::string>{"Width", "Height", "Format", "Adapter ID"}));
    EXPECT_EQ(rig.store.number(screen2, "Format"), 23u);
    EXPECT_EQ(rig.store.find(screen2, "Adapter ID")->bytes, bytesOf(guid(0xA0)));
    EXPECT_EQ(rig.store.openKeyCount(), 0u);
}

TEST(RememberFallbackMode, AKeyThatCannotBeCreatedStillChangesTheRecord) {
    ScreenRig rig({0});
    // The record is updated even though nothing can be stored, so the new mode still holds for the
    // current run.
    rig.store.refuse(settingsPath);
    screenSettings::rememberFallbackMode(rig.store, settingsPath.c_str(), rig.adapter(0),
                                         gfx::DisplayMode{800, 600, 0, 22});
    EXPECT_EQ(rig.adapter(0).chosenWidth, 800u);
    EXPECT_FALSE(rig.store.hasKey(screen1));
}

}  // namespace
