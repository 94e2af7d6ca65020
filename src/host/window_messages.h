/*
 * Gives the host names for the numbers it compares with incoming messages and puts into window
 * requests and show commands. The values belong to the platform, so none can be renumbered.
 */
#pragma once
#include <cstdint>

// Window messages, styles and commands the host acts on, by their Win32 numbers.
namespace message {
constexpr std::uint32_t destroy = 0x0002;
constexpr std::uint32_t paint = 0x000F;
constexpr std::uint32_t quit = 0x0012;
constexpr std::uint32_t activateApp = 0x001C;
constexpr std::uint32_t setCursor = 0x0020;
constexpr std::uint32_t keyDown = 0x0100;
constexpr std::uint32_t sysCommand = 0x0112;
constexpr std::uint32_t timer = 0x0113;
constexpr std::uint32_t mouseMove = 0x0200;
constexpr std::uint32_t leftButtonDown = 0x0201;
constexpr std::uint32_t rightButtonDown = 0x0204;
constexpr std::uint32_t middleButtonDown = 0x0207;
constexpr std::uint32_t powerBroadcast = 0x0218;
// Win32 leaves numbers from here upwards to window classes; the host takes this one as the signal
// to start the preview pause.
constexpr std::uint32_t user = 0x0400;
}  // namespace message

namespace systemCommand {
// These arrive in wParam of sysCommand, not as messages of their own.
constexpr std::uintptr_t close = 0xF060;
constexpr std::uintptr_t screenSave = 0xF140;
constexpr std::uintptr_t nextWindow = 0xF040;
constexpr std::uintptr_t previousWindow = 0xF050;
}  // namespace systemCommand

// Arrives in wParam of powerBroadcast.
constexpr std::uintptr_t powerSuspendRequest = 4;  // PBT_APMSUSPEND

namespace showCommand {
constexpr std::uint32_t showMaximized = 3;  // SW_SHOWMAXIMIZED
constexpr std::uint32_t restore = 9;        // SW_RESTORE
}  // namespace showCommand

namespace windowStyle {
constexpr std::uint32_t child = 0x40000000;
constexpr std::uint32_t popup = 0x80000000;
constexpr std::uint32_t visible = 0x10000000;
constexpr std::uint32_t caption = 0x00C00000;
constexpr std::uint32_t systemMenu = 0x00080000;
constexpr std::uint32_t minimizeBox = 0x00020000;
// Combines to 0x10CA0000: no sizing border and no maximize box, so the user cannot resize the
// window by its frame.
constexpr std::uint32_t windowed = visible | caption | systemMenu | minimizeBox;
// Extended styles are a separate set of bits and belong in extendedStyle, not in style.
constexpr std::uint32_t extendedTopmost = 0x00000008;
}  // namespace windowStyle
