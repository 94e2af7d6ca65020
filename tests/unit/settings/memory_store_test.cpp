/*
 * Pins down the in-memory store that copies the registry's behaviour: which stored bytes each
 * typed read accepts, how keys are opened, nested and refused, and what bytes a write leaves
 * behind. Values are planted raw or written through an open key, then read back through a key or
 * looked up directly by path. A key has to be opened or created before it is used, and takes no
 * more values once closed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "testing/memory_store.h"

namespace {

using ValueType = MemoryStore::ValueType;
constexpr const char* key = "Software\\Test";

// The double reads as the registry binding does: numbers and binaries only at
// their exact size, whatever their type; texts only as texts that fit.
struct ReadCase {
    const char* what;
    ValueType type;
    std::vector<std::uint8_t> bytes;
    // Whether each typed read must succeed on these bytes; every case is put through all three.
    bool number, text, binary;
};

// The text read below has room for 8 bytes. Seven without a terminator still fit, because the
// eighth takes the zero that the read adds; eight without one do not.
const ReadCase readCases[] = {
    {"a DWORD", ValueType::number, {1, 0, 0, 0}, true, false, false},
    {"four text bytes", ValueType::text, {'a', 'b', 'c', 0}, true, true, false},
    {"two bytes", ValueType::number, {1, 0}, false, false, false},
    {"eight bytes", ValueType::number, {1, 0, 0, 0, 0, 0, 0, 0}, false, false, false},
    {"sixteen binary bytes", ValueType::binary, std::vector<std::uint8_t>(16, 7), false, false,
     true},
    {"fifteen binary bytes", ValueType::binary, std::vector<std::uint8_t>(15, 7), false, false,
     false},
    {"nine text bytes", ValueType::text, {'1', '2', '3', '4', '5', '6', '7', '8', 0}, false,
     false, false},
    {"eight text bytes, no terminator", ValueType::text, {'1', '2', '3', '4', '5', '6', '7', '8'},
     false, false, false},
    {"seven text bytes, no terminator", ValueType::text, {'1', '2', '3', '4', '5', '6', '7'},
     false, true, false},
};

TEST(MemoryStore, ReadsOnlyWhatFitsTheReadAskedFor) {
    for (const ReadCase& c : readCases) {
        MemoryStore store;
        store.plant(key, "v", c.type, c.bytes);
        StoreKey opened = 0;
        ASSERT_TRUE(store.openKey(store::userRoot, key, StoreAccess::read, opened));

        // A marker value, so that a refused read which still wrote to its output would show.
        std::uint32_t number = 0xAAAA;
        EXPECT_EQ(store.readNumber(opened, "v", number), c.number) << c.what;
        if (!c.number) {
            EXPECT_EQ(number, 0xAAAAu) << c.what << ": untouched";
        }

        // One byte more than the capacity passed to the read, so the ninth shows any write past
        // the end.
        char text[9];
        std::memset(text, '#', sizeof text);
        EXPECT_EQ(store.readText(opened, "v", text, 8), c.text) << c.what;
        EXPECT_EQ(text[8], '#') << c.what << ": nothing past the capacity";
        if (c.text) {
            EXPECT_NE(std::memchr(text, 0, 8), nullptr) << c.what << ": terminated";
        }

        std::uint8_t binary[store::binaryValueSize] = {};
        EXPECT_EQ(store.readBinary(opened, "v", binary), c.binary) << c.what;
        store.closeKey(opened);
    }
}

TEST(MemoryStore, KeysAreOpenedCreatedAndRefusedByPath) {
    MemoryStore store;
    StoreKey top = 0, sub = 0;
    // Opening never creates: the key has to be missing until createKey makes it, and createKey
    // then makes the parent "Software" as well.
    EXPECT_FALSE(store.openKey(store::userRoot, key, StoreAccess::read, top));
    ASSERT_TRUE(store.createKey(store::userRoot, key, StoreAccess::write, top));
    EXPECT_TRUE(store.hasKey("Software"));
    ASSERT_TRUE(store.createKey(top, "Screen 1", StoreAccess::all, sub));
    EXPECT_EQ(store.openPath(sub), "Software\\Test\\Screen 1");
    EXPECT_TRUE(store.writeNumber(sub, "Width", 640));
    store.closeKey(sub);
    EXPECT_FALSE(store.writeNumber(sub, "Width", 800)) << "a closed key takes no values";
    // The refused write has left the earlier value in place.
    EXPECT_EQ(store.number("Software\\Test\\Screen 1", "Width"), 640u);

    store.refuse("Software\\Test\\Screen 2");
    // The refusal was set before the key existed, so creation must fail without leaving a key
    // behind.
    EXPECT_FALSE(store.createKey(top, "Screen 2", StoreAccess::all, sub));
    EXPECT_FALSE(store.hasKey("Software\\Test\\Screen 2"));
    store.closeKey(top);
    // Both successful creations have been closed, so anything left over would come from the
    // refused one.
    EXPECT_EQ(store.openKeyCount(), 0u);
}

TEST(MemoryStore, WritesKeepTypeTerminatorAndFirstOrder) {
    MemoryStore store;
    StoreKey opened = 0;
    ASSERT_TRUE(store.createKey(store::userRoot, key, StoreAccess::write, opened));
    store.writeText(opened, "t", "ab");
    store.writeNumber(opened, "n", 0x01020304);
    const std::uint8_t guid[store::binaryValueSize] = {1, 2, 3};
    store.writeBinary(opened, "b", guid);
    // A second write to the same name replaces the bytes but keeps the place of the first, so "t"
    // still leads the order checked below.
    store.writeText(opened, "t", "c");

    EXPECT_EQ(store.find(key, "t")->bytes, (std::vector<std::uint8_t>{'c', 0}));
    EXPECT_EQ(store.find(key, "n")->type, ValueType::number);
    // Numbers are stored with the lowest byte first, so 0x01020304 becomes 4, 3, 2, 1.
    EXPECT_EQ(store.find(key, "n")->bytes, (std::vector<std::uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(store.find(key, "b")->bytes.size(), 16u);
    EXPECT_EQ(store.writeOrder(key), (std::vector<std::string>{"t", "n", "b"}));
}

}  // namespace
