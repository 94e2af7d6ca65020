#pragma once

#include <windows.h>
#include <d3d8.h>

#include <string>
#include <vector>

// What Direct3D 8 reports about the adapters, asked the way the saver asks.
struct AdapterFacts {
    D3DADAPTER_IDENTIFIER8 identifier{};
    D3DDISPLAYMODE desktop{};
    HMONITOR monitor = nullptr;
    RECT monitorRect{};
    std::vector<D3DDISPLAYMODE> modes;
    bool hardware = false;  // the HAL kind answers GetDeviceCaps
    bool software = false;
};

// Empty when Direct3D 8 cannot be created.
std::vector<AdapterFacts> listAdapters();
// "1024 x 768 X8R8G8B8 (22)" and the like.
std::string describeMode(const D3DDISPLAYMODE& mode);
bool listsMode(const AdapterFacts& adapter, UINT width, UINT height, D3DFORMAT format);
