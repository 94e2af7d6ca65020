/*
 * Allocates read-write memory in another process and copies bytes to and from it. The object owns
 * the process handle and the allocation; if either cannot be had, address_ stays null and write
 * and read return false.
 */
#include "remote_memory.h"

RemoteMemory::RemoteMemory(DWORD processId, std::size_t size) {
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                           processId);
    if (process_) {
        address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE);
    }
}

RemoteMemory::~RemoteMemory() {
    // Freed before the handle is closed, because the call needs it; MEM_RELEASE requires a size of
    // 0.
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
}

bool RemoteMemory::write(const void* data, std::size_t size, std::size_t offset) {
    return address_ && WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data,
                                          size, nullptr);
}

bool RemoteMemory::read(void* data, std::size_t size, std::size_t offset) const {
    return address_ && ReadProcessMemory(process_, static_cast<const char*>(address_) + offset,
                                         data, size, nullptr);
}
