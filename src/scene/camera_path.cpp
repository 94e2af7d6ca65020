#include "scene/camera_path.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "scene/camera_path_table.h"

namespace {

constexpr std::size_t lineBufferSize = 512;

const char* const keyFormat =
    "pt=%d tim=%lf px=%lf py=%lf pz=%lf vx=%lf vy=%lf vz=%lf lx=%lf ly=%lf lz=%lf "
    "cx=%lf cy=%lf cz=%lf ";
constexpr int keyFieldCount = 14;

// "nan", "inf" and numbers beyond the float range scan, but no key can hold them.
bool fitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

bool allFitFloat(const double* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!fitsFloat(values[i])) return false;
    }
    return true;
}

gfx::Vector3 toVector(const double v[3]) {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

// Reads one zero-terminated line; false when it does not hold all fourteen values
// or one of them is not a finite float.
bool parseKeyLine(const char* line, CameraKey& key) {
    int number = 0;
    double v[keyFieldCount - 1] = {};  // tim, then the four vectors in line order
    const int read = std::sscanf(line, keyFormat, &number, &v[0], &v[1], &v[2], &v[3], &v[4],
                                 &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12]);
    if (read != keyFieldCount || !allFitFloat(v, keyFieldCount - 1)) return false;
    key.time = static_cast<float>(v[0]);
    key.position = toVector(&v[1]);
    key.positionTangent = toVector(&v[4]);
    key.lookAt = toVector(&v[7]);
    key.lookAtTangent = toVector(&v[10]);
    return true;
}

// A line is the text before its line feed less its last character (the CR of CR LF).
// A line too long for the buffer is unreadable and skipped whole.
void addKeyFromLine(const char* begin, std::size_t lengthWithEnd, CameraPath& path) {
    if (lengthWithEnd == 0 || path.keyCount >= CameraPath::capacity) return;
    const std::size_t length = lengthWithEnd - 1;
    if (length >= lineBufferSize) return;
    char line[lineBufferSize];
    std::memcpy(line, begin, length);
    line[length] = '\0';
    CameraKey key;
    if (parseKeyLine(line, key)) path.keys[path.keyCount++] = key;
}

}  // namespace

int cameraPathResourceId(std::int32_t cameraChoice) {
    if (cameraChoice < 0 || cameraChoice >= static_cast<std::int32_t>(std::size(cameraPathFiles))) {
        return cameraPathFiles[0].resourceId;
    }
    return cameraPathFiles[cameraChoice].resourceId;
}

void parseCameraPath(const char* text, std::size_t size, CameraPath& path) {
    path.keyCount = 0;
    if (text == nullptr) return;
    const void* zero = std::memchr(text, '\0', size);
    const std::size_t end =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : size;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] != '\n') continue;
        addKeyFromLine(text + lineStart, i - lineStart, path);
        lineStart = i + 1;
    }
}

void loadCameraPath(ResourceLibrary& resources, int resourceId, CameraPath& path) {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    if (!resources.find("CAM", resourceId, data, size) || data == nullptr) {
        path.keyCount = 0;
        return;
    }
    parseCameraPath(reinterpret_cast<const char*>(data), size, path);
}

void scaleKeyTimes(CameraPath& path, float factor) {
    for (std::int32_t i = 0; i < path.keyCount; ++i) {
        const double scaled = static_cast<double>(path.keys[i].time) * factor;
        path.keys[i].time = static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, scaled)));
    }
}
