#pragma once
#include <cstdint>

#include "core/clock.h"
#include "host/window_system.h"

// The part of a Win32 thread's message queue that a platform without one
// must keep itself: posted messages, first in first out; timers that come due
// by the millisecond clock; and a paint that waits at most once per window,
// as a window's invalid region gives one WM_PAINT however often it grows.
// A binding takes posted messages first, then its own events, then timers.
// Fixed capacities: a post to a full queue, or a timer beyond the last slot,
// is dropped, so nothing is allocated.
class MessageQueue {
public:
    static constexpr int capacity = 32;
    static constexpr int timerCapacity = 4;

    explicit MessageQueue(Clock& clock) : clock_(clock) {}

    void post(const WindowMessage& message);
    bool takePosted(WindowMessage& message);
    // Posts a paint of the window unless one is already waiting.
    void invalidate(WindowHandle window);

    // Sets or restarts the window's timer of that id.
    void setTimer(WindowHandle window, std::uint32_t id, std::uint32_t milliseconds);
    void killTimer(WindowHandle window, std::uint32_t id);
    // The first timer due, as a timer message; it comes due again a period from now.
    bool takeDueTimer(WindowMessage& message);
    // How long a wait may last before a timer is due: -1 when none runs.
    int millisecondsToNextTimer() const;

private:
    struct Timer {
        WindowHandle window = 0;
        std::uint32_t id = 0, period = 0, due = 0;
        bool active = false;
    };

    Clock& clock_;
    WindowMessage messages_[capacity];
    int head_ = 0, count_ = 0;
    Timer timers_[timerCapacity];
};
