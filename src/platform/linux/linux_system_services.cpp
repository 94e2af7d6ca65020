/*
 * Answers the host through stderr, nanosleep and the linked-in string table, and passes the
 * connection and the drawable sizes on to each Direct3D object it creates; these two and the
 * command line are held without a copy, so they must outlive this object.
 */
#include "platform/linux/linux_system_services.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/linux/embedded_resources.h"
#include "platform/linux/glx_direct3d.h"

LinuxSystemServices::LinuxSystemServices(const char* commandLine, XConnection& connection,
                                         DrawableSizes& sizes)
    : commandLine_(commandLine),
      connection_(connection),
      sizes_(sizes),
      debugOutput_(std::getenv("ORBIVANE_DEBUG_OUTPUT") != nullptr) {}

std::uint32_t LinuxSystemServices::platformId() { return versionPlatform::systemLocksTheScreen; }

void LinuxSystemServices::sleep(std::uint32_t milliseconds) {
    // tv_nsec must stay below one second: 2500 ms becomes 2 s and 500000000 ns.
    timespec pause{static_cast<time_t>(milliseconds / 1000),
                   static_cast<long>(milliseconds % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

int LinuxSystemServices::loadString(std::uint32_t id, char* buffer, int capacity) {
    if (capacity <= 0) return 0;
    buffer[0] = '\0';
    const EmbeddedTable<EmbeddedString> strings = embeddedStrings();
    for (std::size_t i = 0; i < strings.count; ++i) {
        if (strings.entries[i].id != id) continue;
        // A text too long is cut and still null-terminated, and the length returned is that of the
        // cut text: "Hello" with capacity 4 gives "Hel" and 3.
        std::snprintf(buffer, static_cast<std::size_t>(capacity), "%s", strings.entries[i].text);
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

std::unique_ptr<gfx::Direct3D> LinuxSystemServices::createDirect3D() {
    return std::make_unique<GlxDirect3D>(connection_, sizes_);
}
