#pragma once

#include <windows.h>

// Input for the saver's windows: posted messages reach exactly the window named;
// the real* calls go through the system's input queue like a user's.
void postKeyPress(HWND window);
void postButtonClick(HWND window, UINT buttonDownMessage);
void postMouseMove(HWND window, POINT clientPosition);
void postActivationLoss(HWND window);
void sendRealKeyPress();
void sendRealClick();
// Each character as a key press to whatever has the keyboard focus.
void sendRealTyping(const char* text);

// Whether the window's thread has put its keyboard focus in the window, where
// real typing lands.
bool hasKeyboardFocus(HWND window);

// GetCursorInfo: whether a cursor shape is currently shown on the screen.
bool cursorVisible();
