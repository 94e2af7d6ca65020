/*
 * Checks how the user's settings travel between the store and the saver's record: reading them,
 * writing them, and the load that joins both with the first run and the preview. The tests plant
 * raw values or change the record, make one of these calls through SettingsRig, and compare the
 * record, the stored values and the log of the per-screen step. One table, fullKey, supplies both
 * the values to plant and the order in which they must be written. The last test covers the
 * conversion between a camera speed and its stored index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "settings/camera_speed.h"
#include "settings_rig.h"

namespace {

using ValueType = MemoryStore::ValueType;

// Every value stored, none of them at its first-run default, in the order of writing.
struct StoredValue {
    const char* name;
    const char* text;  // null for a number
    std::uint32_t number;
};

// The order is compared with the order of writing, so a new value belongs at the place where it is
// stored. Since each value differs from its default, as Names does with 0 against 1, a field that
// was not read would show.
const StoredValue fullKey[] = {
    {"Default Audio", "C:\\sound\\default.mp3", 0},
    {"Camera Settings", nullptr, 3},
    {"Names", nullptr, 0},
    {"FPS", nullptr, 1},
    {"Engine", nullptr, 1},
    {"Ambient", nullptr, 1},
    {"Dust", nullptr, 0},
    {"PlanetInfo", nullptr, 0},
    {"Stars", nullptr, 0},
    {"Desktop", nullptr, 1},
    {"Audio", nullptr, 0},
    {"Custom Audio", nullptr, 1},
    {"Red val", nullptr, 10},
    {"Green val", nullptr, 20},
    {"Blue val", nullptr, 30},
    {"Audio Path", "D:\\own.wav", 0},
    {"Speed of Camera", nullptr, 0},
};

// Leaves out the value named by except, which gives a key with exactly one value missing.
void plantFullKey(SettingsRig& rig, const std::string& except = "") {
    for (const StoredValue& value : fullKey) {
        if (value.name == except) continue;
        if (value.text)
            rig.plantText(value.name, value.text);
        else
            rig.plantNumber(value.name, value.number);
    }
}

TEST(ReadStoredSettings, FillsEveryFieldAndThenThePerScreenValues) {
    SettingsRig rig;
    plantFullKey(rig);
    ASSERT_TRUE(rig.read());

    const SaverSettings& r = rig.record;
    EXPECT_STREQ(r.defaultAudioPath, "C:\\sound\\default.mp3");
    EXPECT_EQ(r.cameraChoice, 3);
    EXPECT_EQ(r.showNames, 0);
    EXPECT_EQ(r.showFps, 1);
    EXPECT_EQ(r.engineSoundOn, 1);
    EXPECT_EQ(r.moreAmbient, 1);
    EXPECT_EQ(r.showDust, 0);
    EXPECT_EQ(r.showPlanetInfo, 0);
    EXPECT_EQ(r.moreStars, 0);
    EXPECT_TRUE(rig.desktopMode);
    EXPECT_EQ(r.defaultAudioOn, 0);
    EXPECT_EQ(r.customAudioOn, 1);
    EXPECT_EQ(r.fontColour.red, 10);
    EXPECT_EQ(r.fontColour.green, 20);
    EXPECT_EQ(r.fontColour.blue, 30);
    EXPECT_STREQ(r.customAudioPath, "D:\\own.wav");
    // Index 0 stands for the factor 2.0.
    EXPECT_EQ(r.cameraSpeed, 2.0f);

    // The per-screen step runs once, while the key is still open. By the time the read returns,
    // each key has been closed.
    ASSERT_EQ(rig.screens.calls.size(), 1u);
    EXPECT_EQ(rig.screens.calls[0].pass, "read");
    EXPECT_EQ(rig.screens.calls[0].keyPath, SettingsRig::keyPath) << "on the key still open";
    EXPECT_EQ(rig.store.openKeyCount(), 0u);
}

// A stored value, read and written back: clamped, cut to its lowest byte, or
// left as it was when it does not read as a number.
struct RoundTripCase {
    const char* name;
    ValueType type;
    std::vector<std::uint8_t> bytes;
    std::uint32_t writtenBack;
};

// The lowest byte comes first, as a DWORD is stored on Windows: 0x000001FE becomes FE 01 00 00.
std::vector<std::uint8_t> dword(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

// The camera choice is taken as signed, so -3 and 0x80000000 become 0 and 9 becomes 4. The speed
// is taken as unsigned, so 4294967295 becomes 5 and not 0. A flag looks only at its lowest byte:
// 0x00010000 is off, 0x00000101 is on. A colour keeps that byte, so 0x000001FE gives 0xFE.
const RoundTripCase roundTripCases[] = {
    {"Camera Settings", ValueType::number, dword(static_cast<std::uint32_t>(-3)), 0},
    {"Camera Settings", ValueType::number, dword(9), 4},
    {"Camera Settings", ValueType::number, dword(0x80000000), 0},
    {"Camera Settings", ValueType::binary, dword(2), 2},  // the type is not looked at
    {"Speed of Camera", ValueType::number, dword(6), 5},
    {"Speed of Camera", ValueType::number, dword(4294967295u), 5},
    {"Speed of Camera", ValueType::number, dword(1), 1},
    {"Names", ValueType::number, dword(0x00010000), 0},
    {"Names", ValueType::number, dword(0x00000101), 1},
    {"FPS", ValueType::number, dword(0x00000002), 1},
    {"Desktop", ValueType::number, dword(0x00000100), 0},
    {"Desktop", ValueType::number, dword(0xFFFFFF01), 1},
    {"Red val", ValueType::number, dword(0x000001FE), 0xFE},
    // Stored as a string, or with another size: as if missing, so the default stays.
    {"Names", ValueType::text, {'0', 0}, 1},
    {"Red val", ValueType::number, {7, 0}, 255},
    {"Blue val", ValueType::number, {7, 0, 0, 0, 0, 0, 0, 0}, 0},
};

TEST(ReadStoredSettings, NumbersAreClampedOrCutToTheirLowestByte) {
    for (const RoundTripCase& c : roundTripCases) {
        SettingsRig rig;
        plantFullKey(rig);
        // Replaces one good value of a full key, so the rest of the read goes on as usual and only
        // this value is tested.
        rig.store.plant(SettingsRig::keyPath, c.name, c.type, c.bytes);
        ASSERT_TRUE(rig.read()) << c.name;
        // Writing the record back lets each case be checked by its value name, with no need to
        // know which field belongs to it.
        rig.write();
        EXPECT_EQ(rig.number(c.name), c.writtenBack) << c.name << " " << rig.number(c.name);
    }
}

// Looks at the record itself, since a value written back would not show whether the field held 2
// or 1. The lowest byte of 0x00000102 is 2, which must become 1, and that of 0x00000100 is 0.
TEST(ReadStoredSettings, FlagsHoldZeroOrOne) {
    SettingsRig rig;
    plantFullKey(rig);
    rig.plantNumber("FPS", 0x00000102);
    rig.plantNumber("Dust", 0x00000100);
    rig.read();
    EXPECT_EQ(rig.record.showFps, 1);
    EXPECT_EQ(rig.record.showDust, 0);
}

TEST(ReadStoredSettings, CameraSpeedIndexGivesItsFactor) {
    for (std::uint32_t index : {0u, 3u, 5u, 6u, 4294967295u}) {
        SettingsRig rig;
        plantFullKey(rig);
        rig.plantNumber("Speed of Camera", index);
        rig.read();
        // Index 3 gives 2.0 - 0.75 = 1.25, and anything above 5 counts as 5 and gives 0.75.
        // Multiples of 0.25 are exact in a float, so the results can be compared with plain
        // equality.
        const float expected = 2.0f - 0.25f * static_cast<float>(index > 5 ? 5 : index);
        EXPECT_EQ(rig.record.cameraSpeed, expected) << index;
    }
}

// What a path value reads as.
struct PathCase {
    const char* what;
    ValueType type;
    std::vector<std::uint8_t> bytes;  // empty: not stored
    std::string reads;
};

// Adds the terminator, which is stored as part of the text and counts towards its size.
std::vector<std::uint8_t> textBytes(const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// The field holds 260 bytes, so 259 characters and the terminator just fit and 260 characters do
// not. Whatever cannot be read becomes the blank " " and is not cut short. Unlike a number, a path
// must have the right type: binary bytes are refused even when they would read as text.
const PathCase pathCases[] = {
    {"missing", ValueType::text, {}, " "},
    {"a path", ValueType::text, textBytes("C:\\a b\\c.mp3"), "C:\\a b\\c.mp3"},
    {"empty", ValueType::text, textBytes(""), ""},
    {"259 characters fill the field", ValueType::text, textBytes(std::string(259, 'x')),
     std::string(259, 'x')},
    {"260 characters do not fit", ValueType::text, textBytes(std::string(260, 'x')), " "},
    {"300 bytes", ValueType::text, textBytes(std::string(299, 'y')), " "},
    {"without its terminator", ValueType::text, {'a', 'b'}, "ab"},
    {"stored as a DWORD", ValueType::number, dword(0x00003141), " "},
    {"stored as binary", ValueType::binary, {'a', 0}, " "},
};

TEST(ReadStoredSettings, PathsAreBoundedByTheirField) {
    for (const char* name : {"Default Audio", "Audio Path"}) {
        for (const PathCase& c : pathCases) {
            SettingsRig rig;
            // Leaves this path out of the key, so that the missing case really finds nothing.
            plantFullKey(rig, name);
            if (!c.bytes.empty()) rig.store.plant(SettingsRig::keyPath, name, c.type, c.bytes);
            // The fields hold something else before the read.
            std::snprintf(rig.record.defaultAudioPath, SaverSettings::pathCapacity, "old");
            std::snprintf(rig.record.customAudioPath, SaverSettings::pathCapacity, "old");
            ASSERT_TRUE(rig.read());
            const bool isDefault = std::string(name) == "Default Audio";
            const char* field = isDefault ? rig.record.defaultAudioPath : rig.record.customAudioPath;
            EXPECT_EQ(std::string(field), c.reads) << name << ", " << c.what;
        }
    }
}

// A missing key makes the read return false before the per-screen step, and the record keeps its
// first-run defaults.
TEST(ReadStoredSettings, WithoutTheKeyNothingIsFoundOrChanged) {
    SettingsRig rig;
    const SaverSettings before = rig.record;
    EXPECT_FALSE(rig.read());
    EXPECT_EQ(rig.record.cameraChoice, before.cameraChoice);
    EXPECT_STREQ(rig.record.defaultAudioPath, " ");
    EXPECT_TRUE(rig.screens.calls.empty());
    EXPECT_FALSE(rig.store.hasKey(SettingsRig::keyPath)) << "reading creates no key";
}

// Default Audio is read before Camera Settings, whose absence ends the read. Names is stored as 0
// in this key, so the 1 in the record shows that nothing after that point was taken. The key has
// to be closed on this early way out too.
TEST(ReadStoredSettings, WithoutCameraSettingsOnlyTheDefaultAudioIsRead) {
    SettingsRig rig;
    plantFullKey(rig, "Camera Settings");
    EXPECT_FALSE(rig.read());
    EXPECT_STREQ(rig.record.defaultAudioPath, "C:\\sound\\default.mp3");
    EXPECT_EQ(rig.record.showNames, 1) << "still the default";
    EXPECT_STREQ(rig.record.customAudioPath, " ");
    EXPECT_TRUE(rig.screens.calls.empty());
    EXPECT_EQ(rig.store.openKeyCount(), 0u);
}

TEST(ReadStoredSettings, AMissingValueLeavesItsField) {
    // A rig that has only written its first-run defaults supplies the expected numbers.
    SettingsRig defaults;
    defaults.write();
    for (const StoredValue& value : fullKey) {
        // The paths are passed over because a missing one reads as the blank and does not keep its
        // old text. Camera Settings is passed over because the read fails without it.
        if (value.text || std::string(value.name) == "Camera Settings") continue;
        SettingsRig rig;
        plantFullKey(rig, value.name);
        ASSERT_TRUE(rig.read());
        rig.write();
        // The field kept the first-run default the record started with.
        EXPECT_EQ(rig.number(value.name), defaults.number(value.name)) << value.name;
    }
}

TEST(StoreSettings, WritesEveryValueInOrderThenThePerScreenValues) {
    SettingsRig rig;
    rig.record.cameraChoice = 2;
    rig.record.showFps = 1;
    rig.record.cameraSpeed = 0.75f;
    rig.record.fontColour = FontColour{1, 2, 3};
    rig.desktopMode = true;
    rig.write();

    const std::string key = SettingsRig::keyPath;
    std::vector<std::string> names;
    for (const StoredValue& value : fullKey) names.push_back(value.name);
    EXPECT_EQ(rig.store.writeOrder(key), names);
    for (const StoredValue& value : fullKey) {
        const ValueType expected = value.text ? ValueType::text : ValueType::number;
        EXPECT_EQ(rig.store.find(key, value.name)->type, expected) << value.name;
    }
    // The blank path takes two bytes, the space and the zero after it.
    EXPECT_EQ(rig.store.find(key, "Audio Path")->bytes, (std::vector<std::uint8_t>{' ', 0}))
        << "with its terminator";
    EXPECT_EQ(rig.number("Camera Settings"), 2u);
    EXPECT_EQ(rig.number("FPS"), 1u);
    // The speed is stored as its index: (2.0 - 0.75) / 0.25 = 5.
    EXPECT_EQ(rig.number("Speed of Camera"), 5u);
    EXPECT_EQ(rig.number("Desktop"), 1u);
    EXPECT_EQ(rig.number("Green val"), 2u);

    ASSERT_EQ(rig.screens.calls.size(), 1u);
    EXPECT_EQ(rig.screens.calls[0].pass, "write");
    EXPECT_EQ(rig.screens.calls[0].keyPath, key);
    // The step saw as many values as there are names, so it ran after the last of them was
    // written.
    EXPECT_EQ(rig.screens.calls[0].valuesInKey, names.size()) << "after the user's values";
    EXPECT_EQ(rig.store.openKeyCount(), 0u);
}

// With no key to write to, the per-screen step must not be called either.
TEST(StoreSettings, AKeyThatCannotBeMadeIsLeftAlone) {
    SettingsRig rig;
    rig.store.refuse(SettingsRig::keyPath);
    rig.write();
    EXPECT_FALSE(rig.store.hasKey(SettingsRig::keyPath));
    EXPECT_TRUE(rig.screens.calls.empty());
}

TEST(StoreSettings, APathFieldWithoutTerminatorIsWrittenBounded) {
    SettingsRig rig;
    // Fills the field to its last byte, so there is no zero to stop at. The write has to stop
    // after 259 characters by itself.
    std::fill(std::begin(rig.record.customAudioPath), std::end(rig.record.customAudioPath), 'z');
    rig.write();
    EXPECT_EQ(rig.text("Audio Path"), std::string(259, 'z'));
}

// The first read finds nothing, so the defaults are stored and then read again. The log holds only
// a write and a read, because the failed read never reached the per-screen step.
TEST(LoadUserSettings, AFirstRunStoresTheDefaultsAndReadsThemBack) {
    SettingsRig rig;
    rig.load(false);

    const std::map<std::string, std::uint32_t> defaults = {
        {"Camera Settings", 1}, {"Names", 1},        {"FPS", 0},       {"Engine", 0},
        {"Ambient", 0},         {"Dust", 1},         {"PlanetInfo", 1}, {"Stars", 1},
        {"Desktop", 0},         {"Audio", 1},        {"Custom Audio", 0}, {"Red val", 255},
        {"Green val", 255},     {"Blue val", 0},     {"Speed of Camera", 3}};
    for (const auto& [name, value] : defaults) EXPECT_EQ(rig.number(name), value) << name;
    EXPECT_EQ(rig.text("Default Audio"), " ");
    EXPECT_EQ(rig.text("Audio Path"), " ");
    EXPECT_EQ(rig.record.cameraChoice, 1);
    // The default index 3 as a factor: 2.0 - 3 * 0.25 = 1.25.
    EXPECT_EQ(rig.record.cameraSpeed, 1.25f);
    EXPECT_EQ(rig.record.fontColour.green, 255);
    EXPECT_FALSE(rig.desktopMode);
    ASSERT_EQ(rig.screens.calls.size(), 2u);
    EXPECT_EQ(rig.screens.calls[0].pass, "write");
    EXPECT_EQ(rig.screens.calls[1].pass, "read");
}

// The failed read has already put Default Audio into the record, so storing the defaults writes
// that path back. The other planted values are replaced: Red val goes from 10 to 255.
TEST(LoadUserSettings, AKeyWithoutCameraSettingsIsAFirstRunThatKeepsTheDefaultAudio) {
    SettingsRig rig;
    plantFullKey(rig, "Camera Settings");
    rig.load(false);
    EXPECT_EQ(rig.number("Camera Settings"), 1u);
    EXPECT_EQ(rig.number("Names"), 1u) << "the defaults overwrite what was there";
    EXPECT_EQ(rig.number("Red val"), 255u);
    EXPECT_EQ(rig.text("Audio Path"), " ");
    EXPECT_EQ(rig.text("Default Audio"), "C:\\sound\\default.mp3");
    EXPECT_STREQ(rig.record.defaultAudioPath, "C:\\sound\\default.mp3");
}

TEST(LoadUserSettings, StoredSettingsAreReadBackUnchanged) {
    SettingsRig rig;
    plantFullKey(rig);
    rig.load(false);
    for (const StoredValue& value : fullKey) {
        if (value.text)
            EXPECT_EQ(rig.text(value.name), value.text) << value.name;
        else
            EXPECT_EQ(rig.number(value.name), value.number) << value.name;
    }
    EXPECT_EQ(rig.record.cameraChoice, 3);
    // A single read and no write: a load that finds its settings does not store them again.
    ASSERT_EQ(rig.screens.calls.size(), 1u);
    EXPECT_EQ(rig.screens.calls[0].pass, "read");
}

// The preview reads the stored settings first and then puts its own values over them in the record
// alone. Colour, desktop flag and default audio path therefore still come from the key, and the
// key keeps what the user chose.
TEST(LoadUserSettings, ThePreviewForcesItsValuesButKeepsColourAndDesktop) {
    SettingsRig rig;
    plantFullKey(rig);
    rig.load(true);
    const SaverSettings& r = rig.record;
    EXPECT_EQ(r.cameraChoice, 0);
    // The flags are unsigned, so the sum is 0 only when each of them is off.
    EXPECT_EQ(r.showNames + r.showFps + r.engineSoundOn + r.moreAmbient + r.showDust +
                  r.showPlanetInfo + r.moreStars + r.customAudioOn,
              0);
    EXPECT_EQ(r.defaultAudioOn, 1);
    EXPECT_STREQ(r.customAudioPath, " ");
    EXPECT_EQ(r.cameraSpeed, 1.25f);
    EXPECT_EQ(r.fontColour.red, 10);
    EXPECT_EQ(r.fontColour.green, 20);
    EXPECT_EQ(r.fontColour.blue, 30);
    EXPECT_TRUE(rig.desktopMode);
    EXPECT_STREQ(r.defaultAudioPath, "C:\\sound\\default.mp3");
    EXPECT_EQ(rig.number("Names"), 0u) << "nothing is written";
    EXPECT_EQ(rig.number("Camera Settings"), 3u);
}

// A normal first run creates the key, but a preview must leave the store as it found it. Its
// forced values then lie over the defaults the record started with.
TEST(LoadUserSettings, APreviewFirstRunWritesNothing) {
    SettingsRig rig;
    rig.load(true);
    EXPECT_FALSE(rig.store.hasKey(SettingsRig::keyPath));
    EXPECT_EQ(rig.record.cameraChoice, 0);
    EXPECT_EQ(rig.record.fontColour.red, 255) << "the first-run colour the record starts with";
}

TEST(CameraSpeeds, EachFactorHasItsIndexAndOthersTheNearest) {
    for (int i = cameraSpeed::slowestIndex; i <= cameraSpeed::fastestIndex; ++i)
        EXPECT_EQ(cameraSpeed::indexOf(cameraSpeed::factorAt(i)), i);
    // (2.0 - 1.3) / 0.25 = 2.8, and the nearest index is 3. Factors beyond either end take the end
    // index: 9.0 gives 0 and -1.0 gives 5.
    EXPECT_EQ(cameraSpeed::indexOf(1.3f), 3);
    EXPECT_EQ(cameraSpeed::indexOf(9.0f), 0);
    EXPECT_EQ(cameraSpeed::indexOf(-1.0f), 5);
}

}  // namespace
