#include <cstdio>

#include "platform/linux/embedded_resource_library.h"

// Start-up skeleton: the host and the OpenGL device join here.
int main() {
    EmbeddedResourceLibrary resources(embeddedResources());
    std::fprintf(stderr, "orbivane: %zu resources linked in; the X11 host is not built yet\n",
                 embeddedResources().count);
    return 1;
}
