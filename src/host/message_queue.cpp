/*
 * Keeps posted messages in a ring buffer and timers in a fixed table, both emptied by polling.
 * Timers store the moment they fall due, not a countdown, so nothing needs updating between polls.
 * There is no locking, so calls must not overlap across threads.
 */
#include "host/message_queue.h"

#include "host/window_messages.h"

namespace {
// Milliseconds from now until the moment, negative once it has passed; the
// clock wraps after 49 days, so the difference is read as signed.
std::int32_t until(std::uint32_t moment, std::uint32_t now) {
    // With moment 5 and now 4294967290 the difference wraps to 11, still ahead.
    return static_cast<std::int32_t>(moment - now);
}
}  // namespace

void MessageQueue::post(const WindowMessage& message) {
    if (count_ == capacity) return;
    // The free place follows the newest message: head 30 with 3 waiting gives 33 % 32 = 1.
    messages_[(head_ + count_++) % capacity] = message;
}

bool MessageQueue::takePosted(WindowMessage& message) {
    if (count_ == 0) return false;
    message = messages_[head_];
    head_ = (head_ + 1) % capacity;
    --count_;
    return true;
}

void MessageQueue::invalidate(WindowHandle window) {
    for (int i = 0; i < count_; ++i) {
        const WindowMessage& queued = messages_[(head_ + i) % capacity];
        if (queued.window == window && queued.message == message::paint) return;
    }
    post(WindowMessage{window, message::paint, 0, 0});
}

void MessageQueue::setTimer(WindowHandle window, std::uint32_t id, std::uint32_t milliseconds) {
    Timer* slot = nullptr;
    for (Timer& timer : timers_) {
        // A running timer of the same id replaces a free slot found earlier, so a restart never
        // leaves two.
        if (timer.active && timer.window == window && timer.id == id) slot = &timer;
        if (!slot && !timer.active) slot = &timer;
    }
    if (slot) *slot = Timer{window, id, milliseconds, clock_.milliseconds() + milliseconds, true};
}

void MessageQueue::killTimer(WindowHandle window, std::uint32_t id) {
    for (Timer& timer : timers_)
        if (timer.window == window && timer.id == id) timer.active = false;
}

bool MessageQueue::takeDueTimer(WindowMessage& message) {
    const std::uint32_t now = clock_.milliseconds();
    for (Timer& timer : timers_) {
        if (!timer.active || until(timer.due, now) > 0) continue;
        // Counted from now, not from the old due time, so a late poll yields one message instead
        // of a burst.
        timer.due = now + timer.period;
        message = WindowMessage{timer.window, message::timer, timer.id, 0};
        return true;
    }
    return false;
}

int MessageQueue::millisecondsToNextTimer() const {
    int wait = -1;
    const std::uint32_t now = clock_.milliseconds();
    for (const Timer& timer : timers_) {
        if (!timer.active) continue;
        const std::int32_t left = until(timer.due, now);
        // An overdue timer gives 0, because a negative wait means that no timer runs.
        const int ms = left < 0 ? 0 : left;
        wait = wait < 0 || ms < wait ? ms : wait;
    }
    return wait;
}
