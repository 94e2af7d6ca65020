/*
 * Checks that copying a prefix with a suffix, and measuring a text, both stay inside a fixed-size
 * field.
 */
#include "core/bounded_text.h"

#include <gtest/gtest.h>

namespace {

TEST(BoundedText, CopiesStayInsideTheFieldAndEndInAZero) {
    struct Case {
        const char* source;
        std::size_t count;
        const char* suffix;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdefgh", 3, "_", "abc_"},
        {"abcdefgh", 10, "", "abcde"},   // cut to the field
        {"abcdefgh", 5, "_", "abcde"},   // no room left for the cursor
        {"abcdefgh", 4, "_", "abcd_"},
        {"ab", 4, "_", "ab_"},           // the source ends first
        {"", 0, "_", "_"},
    };
    struct Guarded {
        // Six characters hold five and the closing zero. The guard lies directly behind them, so a
        // write past the field changes an 'x'.
        char field[6];
        char guard[2];
    };
    for (const Case& c : cases) {
        // Filled without a zero, so the terminator compared below must come from the copy.
        Guarded text = {{'x', 'x', 'x', 'x', 'x', 'x'}, {'x', 'x'}};
        bounded::copyPrefix(text.field, c.source, c.count, c.suffix);
        EXPECT_STREQ(text.field, c.expected) << c.source << " " << c.count;
        EXPECT_EQ(text.guard[0], 'x');
        EXPECT_EQ(text.guard[1], 'x');
    }
}

TEST(BoundedText, LengthStopsAtTheFieldEnd) {
    // With no zero in the array, the size passed in is what ends the count.
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(bounded::textLength(unterminated, sizeof unterminated), 4u);
    const char shortText[10] = "ab";
    EXPECT_EQ(bounded::textLength(shortText, sizeof shortText), 2u);
}

}  // namespace
