#pragma once
#include "resource_ids.h"

// The five camera paths in the order of the "Camera" setting: the id of each
// "CAM" resource and its text under resources/camera/, which orbivane.rc
// builds in under that id.
struct CameraPathFile {
    int resourceId;
    const char* fileName;
};

inline constexpr CameraPathFile cameraPathFiles[] = {
    {IDR_CAMERA_QUICK_TRAVEL, "quick_travel.cam"}, {IDR_CAMERA_SLOW_ACROSS, "slow_across.cam"},
    {IDR_CAMERA_SPACE_RACE, "space_race.cam"},     {IDR_CAMERA_FLY_AND_FLY, "fly_and_fly.cam"},
    {IDR_CAMERA_PLANET_JUMPING, "planet_jumping.cam"},
};

// The file of a path's resource; "" for an id that is no camera path.
inline const char* cameraPathFileName(int resourceId) {
    for (const CameraPathFile& path : cameraPathFiles) {
        if (path.resourceId == resourceId) return path.fileName;
    }
    return "";
}
