/*
 * Carries out the host's requests with C library calls, the embedded string table and stderr. The
 * X connection and drawable sizes are held by reference just to be passed to the Direct3D object,
 * so both must outlive this one.
 */
#include "platform/linux/linux_system_services.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/linux/embedded_resources.h"
#include "platform/linux/glx_direct3d.h"

namespace {

constexpr std::uint32_t ntPlatformId = 2;  // not the 95/98/Me family: no legacy password

// The library loads report failure, yet a check that is made anyway passes, so nobody is kept out
// by a password that does not exist.
class NoPasswordServices final : public PasswordServices {
public:
    bool loadPasswordLibrary() override { return false; }
    bool findPasswordCheck() override { return false; }
    bool verifyPassword(WindowHandle) override { return true; }
    void unloadPasswordLibrary() override {}
    bool loadChangeLibrary() override { return false; }
    bool changePassword(WindowHandle) override { return false; }
    void unloadChangeLibrary() override {}
};

}  // namespace

// The command line is kept as a pointer, so its buffer must stay alive. The environment is read
// once, here, and even an empty value turns the debug output on.
LinuxSystemServices::LinuxSystemServices(const char* commandLine, XConnection& connection,
                                         DrawableSizes& sizes)
    : commandLine_(commandLine),
      connection_(connection),
      sizes_(sizes),
      debugOutput_(std::getenv("ORBIVANE_DEBUG_OUTPUT") != nullptr) {}


std::uint32_t LinuxSystemServices::platformId() { return ntPlatformId; }

void LinuxSystemServices::sleep(std::uint32_t milliseconds) {
    // Splitting keeps the nanoseconds below one second, as nanosleep demands: 1500 ms becomes 1 s
    // and 500000000 ns.
    timespec pause{static_cast<time_t>(milliseconds / 1000),
                   static_cast<long>(milliseconds % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

int LinuxSystemServices::loadString(std::uint32_t id, char* buffer, int capacity) {
    if (capacity <= 0) return 0;
    // An unknown id thus leaves an empty string along with the zero length.
    buffer[0] = '\0';
    const EmbeddedTable<EmbeddedString> strings = embeddedStrings();
    for (std::size_t i = 0; i < strings.count; ++i) {
        if (strings.entries[i].id != id) continue;
        std::snprintf(buffer, static_cast<std::size_t>(capacity), "%s", strings.entries[i].text);
        // The length is measured in the buffer because snprintf returns the uncut length: "hello"
        // with capacity 4 is stored as "hel" and gives 3.
        return static_cast<int>(std::strlen(buffer));
    }
    return 0;
}

void LinuxSystemServices::showErrorMessage(WindowHandle, const char* text, const char* caption) {
    std::fprintf(stderr, "orbivane: %s: %s\n", caption, text);
}

void LinuxSystemServices::debugOutput(const char* line) {
    if (debugOutput_) std::fputs(line, stderr);
}

PasswordServices& LinuxSystemServices::password() {
    static NoPasswordServices none;
    return none;
}

std::unique_ptr<gfx::Direct3D> LinuxSystemServices::createDirect3D() {
    return std::make_unique<GlxDirect3D>(connection_, sizes_);
}
