#pragma once

#include <windows.h>

#include <functional>

// Waiting that keeps this thread's windows answering: the saver sends messages to
// the preview parent that the driver owns, and would hang if nobody answered.
void pumpMessagesFor(DWORD milliseconds);

// Waits until the handle is signalled; false on timeout.
bool waitPumping(HANDLE handle, DWORD timeoutMilliseconds);

// Polls the condition every few milliseconds; false if it never held in time.
bool pollUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds);
