#pragma once
#include <cstdint>

#include "gfx/device.h"
#include "gfx/types.h"
#include "scene/camera_path.h"

// Plays a camera path from its first key to its last, then starts it again.
// Each segment is a cubic Hermite curve for the eye and one for the look-at point.
class FlightController {
public:
    // Cubic ((a*s + b)*s + c)*s + d per component, built in double precision.
    struct Cubic {
        double a[3] = {}, b[3] = {}, c[3] = {}, d[3] = {};
    };

    FlightController();

    // Application times are doubles; the path's own times fit a float.
    void resetFlight(double appTime);
    // device may be null (no device selected): then no transform is set.
    // With fewer than two keys there is no segment: the camera stays where it is.
    void updateCamera(const CameraPath& path, double appTime, gfx::Device* device);

    const gfx::Vector3& eyePosition() const { return eye_; }
    const gfx::Vector3& lookAtPoint() const { return lookAt_; }
    const gfx::Matrix& viewMatrix() const { return view_; }

    // Playback state, read by tests.
    std::int32_t keyIndex() const { return keyIndex_; }
    bool advancePending() const { return advance_; }
    float segmentParameter() const { return segmentParameter_; }
    float segmentStartTime() const { return segmentStart_; }
    float segmentEndTime() const { return segmentEnd_; }
    float pathTime() const { return pathTime_; }
    double pathStartTime() const { return pathStart_; }

private:
    void setUpSegment(const CameraKey& from, const CameraKey& to);
    void placeCamera();
    float parameterAt(float pathTime) const;

    std::int32_t keyIndex_ = 0;
    bool advance_ = true;
    float segmentParameter_ = 0;
    float segmentStart_ = 0, segmentEnd_ = 0;
    float pathTime_ = 0;
    double pathStart_ = 0;
    Cubic positionCurve_, lookAtCurve_;
    gfx::Vector3 eye_, lookAt_;
    gfx::Matrix view_;
};

// Hermite cubic through p0, p1 with end derivatives v0, v1.
FlightController::Cubic hermiteCubic(const gfx::Vector3& p0, const gfx::Vector3& v0,
                                     const gfx::Vector3& p1, const gfx::Vector3& v1);
gfx::Vector3 evaluateCubic(const FlightController::Cubic& cubic, float s);
