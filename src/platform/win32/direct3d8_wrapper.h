#pragma once
#include <windows.h>

#include <memory>
#include <new>

// Hands a new COM object to its wrapper without throwing: when there is no
// memory for the wrapper the object is released and E_OUTOFMEMORY reported.
template <typename Wrapper, typename Base, typename Interface>
HRESULT wrapObject(Interface* object, std::unique_ptr<Base>& holder) {
    holder.reset(new (std::nothrow) Wrapper(object));
    if (holder) return S_OK;
    object->Release();
    return E_OUTOFMEMORY;
}
