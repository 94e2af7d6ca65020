#pragma once
#include <cstddef>
#include <cstdint>

#include "core/resource_library.h"
#include "gfx/types.h"

// One keyframe of a camera path. Tangents are per segment: the parameter runs
// from 0 to 1 over every segment, whatever its duration.
struct CameraKey {
    gfx::Vector3 position, positionTangent, lookAt, lookAtTangent;
    float time = 0;  // seconds from the path's start, factor applied by the set-up
};

struct CameraPath {
    static constexpr int capacity = 200;
    CameraKey keys[capacity];
    std::int32_t keyCount = 0;
};

// Resource id of the "CAM" resource for a camera choice 0..4 (170, 175, 176, 177, 178).
// A choice out of range gives the first path's id.
int cameraPathResourceId(std::int32_t cameraChoice);

// Parses path text (bytes up to size or the first zero byte) into path, replacing its keys.
// Keys beyond the capacity are ignored; a line too long for the line buffer is skipped.
void parseCameraPath(const char* text, std::size_t size, CameraPath& path);

// Finds the "CAM" resource with that id and parses it; a missing resource gives 0 keys.
void loadCameraPath(ResourceLibrary& resources, int resourceId, CameraPath& path);

// Multiplies every loaded key's time by the camera time factor; a product
// beyond the float range stays at its end instead of becoming infinite.
void scaleKeyTimes(CameraPath& path, float factor);
