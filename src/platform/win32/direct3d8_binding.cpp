#include "platform/win32/direct3d8_binding.h"

#include <d3d8.h>

#include <new>

#include "platform/win32/direct3d8_object.h"

static_assert(D3D_SDK_VERSION == 220, "the saver asks for the Direct3D 8.1 runtime");

// Once loaded, d3d8.dll stays until the process ends: under Wine its window
// hooks outlive the last object, and unloading it crashes the next message
// the saver windows get.
std::unique_ptr<gfx::Direct3D> createDirect3D8() {
    HMODULE module = LoadLibraryA("d3d8.dll");
    if (!module) return nullptr;

    using CreateFunction = IDirect3D8*(WINAPI*)(UINT);
    FARPROC entry = GetProcAddress(module, "Direct3DCreate8");
    if (!entry) return nullptr;
    auto create = reinterpret_cast<CreateFunction>(reinterpret_cast<void*>(entry));

    IDirect3D8* direct3D = create(D3D_SDK_VERSION);
    if (!direct3D) return nullptr;
    std::unique_ptr<gfx::Direct3D> object(new (std::nothrow) Direct3D8Object(direct3D));
    if (!object) direct3D->Release();
    return object;
}
