// libFuzzer target: any bytes given to the camera path reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "scene/camera_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto path = std::make_unique<CameraPath>();
    parseCameraPath(reinterpret_cast<const char*>(data), size, *path);
    if (path->keyCount < 0 || path->keyCount > CameraPath::capacity) std::abort();
    scaleKeyTimes(*path, 1.25f);
    return 0;
}
