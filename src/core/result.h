#pragma once
#include <cstdint>

// 32-bit HRESULT-style codes: 0 is success, negative is failure.
using Result = std::int32_t;

constexpr Result makeResult(std::uint32_t bits) { return static_cast<Result>(bits); }
constexpr bool failed(Result r) { return r < 0; }
constexpr bool succeeded(Result r) { return r >= 0; }

namespace result {
constexpr Result ok = 0;
constexpr Result fail = makeResult(0x80004005);         // E_FAIL
constexpr Result outOfMemory = makeResult(0x8007000E);  // E_OUTOFMEMORY

// The host's own codes; their texts live in the string table.
constexpr Result noDirect3D = makeResult(0x82000001);
constexpr Result noCompatibleDevices = makeResult(0x82000003);
constexpr Result noHardwareDevice = makeResult(0x82000005);
constexpr Result hardwareLacksCapability = makeResult(0x82000006);
constexpr Result startUpFailed = makeResult(0x82000007);
constexpr Result hardwareLacksCapabilityInDesktopMode = makeResult(0x82000009);
constexpr Result mediaNotFound = makeResult(0x8200000B);
constexpr Result resetFailed = makeResult(0x8200000C);
constexpr Result sceneResourcesFailed = makeResult(0x8200000D);
constexpr Result deviceNotCreated = makeResult(0x8200000E);
constexpr Result previewDeviceNotCreated = makeResult(0x8200000F);

// Direct3D 8 codes the host reacts to.
constexpr Result deviceLost = makeResult(0x88760868);      // D3DERR_DEVICELOST
constexpr Result deviceNotReset = makeResult(0x88760869);  // D3DERR_DEVICENOTRESET
constexpr Result outOfVideoMemory = makeResult(0x8876017C);
// What Direct3D 8 answers misuse with, and an unsupported request.
constexpr Result invalidCall = makeResult(0x8876086C);   // D3DERR_INVALIDCALL
constexpr Result notAvailable = makeResult(0x8876086A);  // D3DERR_NOTAVAILABLE
}  // namespace result
