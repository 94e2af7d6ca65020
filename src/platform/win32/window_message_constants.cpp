/*
 * Compares the host's numeric constants with those of windows.h while compiling, and adds nothing
 * to the running program.
 */
#include <windows.h>

#include "host/window_messages.h"

// The host acts on messages, commands and styles by their numbers; these tie
// each number to the platform's header, so a wrong one cannot build.
namespace {

static_assert(message::destroy == WM_DESTROY && message::paint == WM_PAINT &&
              message::quit == WM_QUIT && message::activateApp == WM_ACTIVATEAPP &&
              message::setCursor == WM_SETCURSOR && message::keyDown == WM_KEYDOWN &&
              message::sysCommand == WM_SYSCOMMAND && message::timer == WM_TIMER);
// WM_USER is where the range for a program's private messages starts, so a number built on
// message::user stays clear of the system's own.
static_assert(message::mouseMove == WM_MOUSEMOVE && message::leftButtonDown == WM_LBUTTONDOWN &&
              message::rightButtonDown == WM_RBUTTONDOWN &&
              message::middleButtonDown == WM_MBUTTONDOWN &&
              message::powerBroadcast == WM_POWERBROADCAST && message::user == WM_USER);
// These codes have their low four bits clear. The system uses those bits itself in the wParam of
// WM_SYSCOMMAND, so they must be masked off before comparing.
static_assert(systemCommand::close == SC_CLOSE && systemCommand::screenSave == SC_SCREENSAVE &&
              systemCommand::nextWindow == SC_NEXTWINDOW &&
              systemCommand::previousWindow == SC_PREVWINDOW);
// A value of wParam in WM_POWERBROADCAST, not a message number.
static_assert(powerSuspendRequest == PBT_APMSUSPEND);
static_assert(showCommand::showMaximized == SW_SHOWMAXIMIZED && showCommand::restore == SW_RESTORE);
// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a nonzero result of masking with it does
// not prove a caption. The last value belongs to the extended styles, a separate set of bits.
static_assert(windowStyle::child == WS_CHILD && windowStyle::popup == WS_POPUP &&
              windowStyle::visible == WS_VISIBLE && windowStyle::caption == WS_CAPTION &&
              windowStyle::systemMenu == WS_SYSMENU && windowStyle::minimizeBox == WS_MINIMIZEBOX &&
              windowStyle::extendedTopmost == WS_EX_TOPMOST);

}  // namespace
