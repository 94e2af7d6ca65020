/*
 * Checks the queue that holds posted messages, paint requests and timers, with a clock the tests
 * set by hand. A test posts, invalidates or sets timers, moves the clock, then drains the queue
 * and compares what came out and in which order. The time to the next timer is checked beside it,
 * since it has to agree with when a timer really comes due.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/message_queue.h"
#include "host/window_messages.h"
#include "testing/manual_clock.h"

namespace {

constexpr WindowHandle first = 0x10, second = 0x20;

class MessageQueueTest : public ::testing::Test {
protected:
    // Everything waiting, posted messages before due timers, as a binding takes them.
    std::vector<WindowMessage> drain() {
        std::vector<WindowMessage> taken;
        WindowMessage message;
        // Allows one more message than the queue and its timers can hold, so a queue that never
        // runs empty gives a wrong size instead of a hang. Timers are asked only when nothing
        // posted is left.
        for (int i = 0; i <= MessageQueue::capacity + MessageQueue::timerCapacity; ++i) {
            if (!queue.takePosted(message) && !queue.takeDueTimer(message)) break;
            taken.push_back(message);
        }
        return taken;
    }

    // Declared before the queue, which is constructed from it; members are initialised in this
    // order.
    ManualClock clock;
    MessageQueue queue{clock};
};

TEST_F(MessageQueueTest, PostedMessagesComeOutInTheOrderPosted) {
    queue.post(WindowMessage{first, message::user, 1, 2});
    queue.post(WindowMessage{second, message::destroy, 0, 0});
    queue.post(WindowMessage{0, message::quit, 0, 0});

    const std::vector<WindowMessage> taken = drain();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].window, first);
    EXPECT_EQ(taken[0].message, message::user);
    EXPECT_EQ(taken[0].wParam, 1u);
    EXPECT_EQ(taken[0].lParam, 2);
    EXPECT_EQ(taken[1].message, message::destroy);
    EXPECT_EQ(taken[2].message, message::quit);
}

TEST_F(MessageQueueTest, AFullQueueDropsWhatComesAfterAndKeepsItsOrder) {
    // Around the ring's end once, so the order is checked across the wrap.
    for (int i = 0; i < MessageQueue::capacity / 2; ++i) {
        queue.post(WindowMessage{first, message::user, 0, 0});
        WindowMessage message;
        queue.takePosted(message);
    }
    // wParam numbers the posts, so 0 to capacity - 1 shows that the last three were dropped. Had
    // the oldest been overwritten, the list would start at 3.
    for (int i = 0; i < MessageQueue::capacity + 3; ++i)
        queue.post(WindowMessage{first, message::user, static_cast<std::uintptr_t>(i), 0});

    const std::vector<WindowMessage> taken = drain();
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(MessageQueue::capacity));
    for (int i = 0; i < MessageQueue::capacity; ++i)
        EXPECT_EQ(taken[i].wParam, static_cast<std::uintptr_t>(i)) << i;
}

TEST_F(MessageQueueTest, AWindowHasOnePaintWaitingHoweverOftenItIsInvalidated) {
    queue.invalidate(first);
    queue.post(WindowMessage{first, message::user, 0, 0});
    // Adds nothing, and the waiting paint keeps its place ahead of the user message.
    queue.invalidate(first);
    queue.invalidate(second);
    queue.invalidate(first);

    std::vector<WindowMessage> taken = drain();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].window, first);
    EXPECT_EQ(taken[0].message, message::paint);
    EXPECT_EQ(taken[1].message, message::user);
    EXPECT_EQ(taken[2].window, second);
    EXPECT_EQ(taken[2].message, message::paint);

    // Once painted, the window can be invalidated again.
    queue.invalidate(first);
    taken = drain();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, message::paint);
}

TEST_F(MessageQueueTest, ATimerComesDueEachPeriodFromWhenItWasLastTaken) {
    clock.millisecondCount = 1000;
    queue.setTimer(first, 7, 100);
    EXPECT_EQ(queue.millisecondsToNextTimer(), 100);

    clock.millisecondCount = 1099;
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(queue.millisecondsToNextTimer(), 1);

    // Taken late: the next one is a period after it was taken, not two due at once.
    clock.millisecondCount = 1250;
    // 150 ms overdue still reads as 0; a negative value is kept for having no timer at all.
    EXPECT_EQ(queue.millisecondsToNextTimer(), 0);
    const std::vector<WindowMessage> taken = drain();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].window, first);
    EXPECT_EQ(taken[0].message, message::timer);
    EXPECT_EQ(taken[0].wParam, 7u);
    // Taken at 1250, so next due at 1350. Keeping to the old beat from 1100 would leave 50 here.
    EXPECT_EQ(queue.millisecondsToNextTimer(), 100);

    clock.millisecondCount = 1349;
    EXPECT_TRUE(drain().empty());
    clock.millisecondCount = 1350;
    EXPECT_EQ(drain().size(), 1u);
}

TEST_F(MessageQueueTest, SettingATimerAgainRestartsItAndKillingItStopsIt) {
    queue.setTimer(first, 1, 100);
    queue.setTimer(second, 1, 300);
    clock.millisecondCount = 50;
    // Now due at 150 instead of 100. The other window's timer has the same id but stays due at
    // 300, as a timer is known by window and id together.
    queue.setTimer(first, 1, 100);  // restarted, not a second timer
    EXPECT_EQ(queue.millisecondsToNextTimer(), 100);

    clock.millisecondCount = 150;
    std::vector<WindowMessage> taken = drain();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].window, first);

    queue.killTimer(first, 1);
    // The killed timer would have been due at 250; what remains is the other one, 300 - 150.
    EXPECT_EQ(queue.millisecondsToNextTimer(), 150);
    clock.millisecondCount = 300;
    taken = drain();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].window, second);

    queue.killTimer(second, 1);
    EXPECT_EQ(queue.millisecondsToNextTimer(), -1);
    clock.millisecondCount = 10000;
    EXPECT_TRUE(drain().empty());
}

TEST_F(MessageQueueTest, TimersBeyondTheLastSlotAreDropped) {
    for (std::uint32_t id = 1; id <= MessageQueue::timerCapacity + 1; ++id)
        queue.setTimer(first, id, 10 * id);
    clock.millisecondCount = 1000;

    std::vector<std::uintptr_t> ids;
    for (const WindowMessage& message : drain()) ids.push_back(message.wParam);
    // The fifth timer found no slot. Each of the others comes out once, though timer 1 is many
    // periods late. The list is written for four slots and must change with timerCapacity.
    EXPECT_EQ(ids, (std::vector<std::uintptr_t>{1, 2, 3, 4}));
}

TEST_F(MessageQueueTest, ATimerSetJustBeforeTheClockWrapsWaitsItsPeriod) {
    // The due time wraps: 0xFFFFFFF0 + 0x20 is 0x10. Comparing now with the due time directly
    // would fire at once, so elapsed time has to be taken modulo 2^32: at 0x0F it is 31 of 32 ms.
    clock.millisecondCount = 0xFFFFFFF0u;
    queue.setTimer(first, 1, 0x20);
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(queue.millisecondsToNextTimer(), 0x20);

    clock.millisecondCount = 0x0000000Fu;
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(queue.millisecondsToNextTimer(), 1);
    clock.millisecondCount = 0x00000010u;
    EXPECT_EQ(drain().size(), 1u);
}

}  // namespace
