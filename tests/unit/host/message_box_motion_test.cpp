/*
 * Places a message box in an area and moves it by timed steps, checking the state after each call.
 * place derives position, size and velocity from the area, move advances that state and turns it
 * back at the edges, and pixelRect reads it as whole pixels. The state is a plain value passed to
 * free functions, so the movement cases build it directly and skip placement.
 */
#include <gtest/gtest.h>

#include "host/message_box_motion.h"

namespace {

TEST(MessageBoxPlacement, StartsInTheMiddleMovingATenthAndATwentiethPerSecond) {
    struct Case {
        Rect area;
        float x, y, velocityX, velocityY;
    };
    // In the second row the area is 600 by 400, so x = 100 + (600 - 300) / 2 = 250, y = 50 + (400
    // - 150) / 2 = 175, and the speeds are 600 / 10 = 60 and 400 / 20 = 20.
    const Case cases[] = {
        {Rect{0, 0, 1024, 768}, 362, 309, 102.4f, 38.4f},
        {Rect{100, 50, 700, 450}, 250, 175, 60, 20},
        {Rect{-50, -30, 550, 370}, 100, 95, 60, 20},
    };
    for (const Case& c : cases) {
        MessageBoxState box;
        messageBox::place(box, c.area, false);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.width, 300);
        EXPECT_EQ(box.height, 150);
        EXPECT_FLOAT_EQ(box.velocityX, c.velocityX);
        EXPECT_FLOAT_EQ(box.velocityY, c.velocityY);
    }
}

TEST(MessageBoxPlacement, ThePreviewBoxFillsTheAreaAndStands) {
    MessageBoxState box;
    messageBox::place(box, Rect{0, 0, 152, 112}, true);
    EXPECT_EQ(messageBox::pixelRect(box), (Rect{0, 0, 152, 112}));
    EXPECT_EQ(box.velocityX, 0);
    EXPECT_EQ(box.velocityY, 0);
    EXPECT_TRUE(messageBox::isPlaced(box));
    EXPECT_FALSE(messageBox::isPlaced(MessageBoxState{}));
}

// One step along one axis: the box is 100 wide in an area from 0 to 500.
struct BounceCase {
    const char* what;
    float position, velocity, dt;
    float velocityAfter, positionAfter;
};

// The edge is tested with the step still to come, and the step is then taken at the new velocity:
// 398 + 100 + 5 passes 500, so the box goes to 398 - 5 = 393. A box outside but moving back must
// keep its direction, or it would flip on each step and stay outside.
const BounceCase bounceCases[] = {
    {"free", 200, 50, 0.1f, 50, 205},
    {"would pass the far edge: reverses at once", 398, 50, 0.1f, -50, 393},
    {"reaches the far edge exactly: goes on", 395, 50, 0.1f, 50, 400},
    {"past the far edge moving back: no second reversal", 420, -50, 0.1f, -50, 415},
    {"would pass the near edge: reverses at once", 2, -50, 0.1f, 50, 7},
    {"reaches the near edge exactly: goes on", 5, -50, 0.1f, -50, 0},
    {"before the near edge moving on: no second reversal", -20, 50, 0.1f, 50, -15},
    {"standing still", 200, 0, 0.1f, 0, 200},
};

TEST(MessageBoxMotion, BouncesOffBothEdgesOfEachAxisOnce) {
    for (const BounceCase& c : bounceCases) {
        MessageBoxState across{c.position, 10, 100, 50, c.velocity, 0};
        messageBox::move(across, Rect{0, 0, 500, 300}, c.dt);
        EXPECT_FLOAT_EQ(across.velocityX, c.velocityAfter) << "x: " << c.what;
        EXPECT_FLOAT_EQ(across.x, c.positionAfter) << "x: " << c.what;
        EXPECT_EQ(across.y, 10) << c.what;

        MessageBoxState down{10, c.position, 50, 100, 0, c.velocity};
        messageBox::move(down, Rect{0, 0, 300, 500}, c.dt);
        EXPECT_FLOAT_EQ(down.velocityY, c.velocityAfter) << "y: " << c.what;
        EXPECT_FLOAT_EQ(down.y, c.positionAfter) << "y: " << c.what;
    }
}

TEST(MessageBoxMotion, EdgesAreThoseOfTheArea) {
    MessageBoxState box{695, 300, 300, 150, 60, -20};
    messageBox::move(box, Rect{100, 300, 1000, 900}, 0.1f);
    EXPECT_EQ(box.velocityX, -60);  // 695 + 300 + 6 passes 1000
    EXPECT_EQ(box.velocityY, 20);   // 300 - 2 passes 300
}

TEST(MessageBoxMotion, PixelsAreTruncated) {
    const MessageBoxState box{10.9f, 20.2f, 300, 150, 0, 0};
    EXPECT_EQ(messageBox::pixelRect(box), (Rect{10, 20, 310, 170}));
}

}  // namespace
