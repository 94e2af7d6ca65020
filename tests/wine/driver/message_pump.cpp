/*
 * Builds timed and conditional waiting on a single handle wait that dispatches this thread's
 * messages in between.
 */
#include "message_pump.h"

namespace {

constexpr DWORD pollIntervalMilliseconds = 20;

void dispatchPending() {
    MSG message;
    // Empties the queue, because messages already seen but left in it wouldn't wake the next wait.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

bool waitPumping(HANDLE handle, DWORD timeoutMilliseconds) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMilliseconds;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        // Without the clamp the unsigned difference would wrap once the deadline has passed.
        const DWORD remaining = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
        const DWORD woken = MsgWaitForMultipleObjects(1, &handle, FALSE, remaining, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) {
            return true;
        }
        // With one handle, index 1 means messages; anything else is a timeout or a failure.
        if (woken != WAIT_OBJECT_0 + 1) {
            return false;
        }
        dispatchPending();
    }
}

void pumpMessagesFor(DWORD milliseconds) {
    HANDLE neverSignalled = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    waitPumping(neverSignalled, milliseconds);
    CloseHandle(neverSignalled);
}

bool pollUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMilliseconds;
    for (;;) {
        if (condition()) {
            return true;
        }
        // Tested after the condition, so even a timeout of 0 checks it once.
        if (GetTickCount64() >= deadline) {
            return false;
        }
        pumpMessagesFor(pollIntervalMilliseconds);
    }
}
