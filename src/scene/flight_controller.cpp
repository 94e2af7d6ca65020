#include "scene/flight_controller.h"

#include <cfloat>
#include <cmath>

#include "gfx/d3dx.h"

namespace {

const gfx::Vector3 upVector{0, 1, 0};

gfx::Matrix identityMatrix() {
    gfx::Matrix m;
    gfx::matrixIdentity(m);
    return m;
}

bool isFinite(const gfx::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isFinite(const gfx::Matrix& m) {
    for (const auto& row : m.m) {
        for (float value : row) {
            if (!std::isfinite(value)) return false;
        }
    }
    return true;
}

void componentsOf(const gfx::Vector3& v, double out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

}  // namespace

FlightController::Cubic hermiteCubic(const gfx::Vector3& p0, const gfx::Vector3& v0,
                                     const gfx::Vector3& p1, const gfx::Vector3& v1) {
    double P0[3], V0[3], P1[3], V1[3];
    componentsOf(p0, P0);
    componentsOf(v0, V0);
    componentsOf(p1, P1);
    componentsOf(v1, V1);
    FlightController::Cubic cubic;
    for (int i = 0; i < 3; ++i) {
        cubic.a[i] = 2 * P0[i] - 2 * P1[i] + V0[i] + V1[i];
        cubic.b[i] = 3 * P1[i] - 3 * P0[i] - 2 * V0[i] - V1[i];
        cubic.c[i] = V0[i];
        cubic.d[i] = P0[i];
    }
    return cubic;
}

gfx::Vector3 evaluateCubic(const FlightController::Cubic& cubic, float s) {
    float out[3];
    for (int i = 0; i < 3; ++i) {
        out[i] = static_cast<float>(((cubic.a[i] * s + cubic.b[i]) * s + cubic.c[i]) * s +
                                    cubic.d[i]);
    }
    return {out[0], out[1], out[2]};
}

FlightController::FlightController() : view_(identityMatrix()) {}

void FlightController::resetFlight(double appTime) {
    keyIndex_ = 0;
    advance_ = true;
    segmentParameter_ = 0;
    pathStart_ = appTime;
}

void FlightController::updateCamera(const CameraPath& path, double appTime, gfx::Device* device) {
    pathTime_ = static_cast<float>(appTime - pathStart_);
    if (path.keyCount < 2) {
        // No segment to play: the camera keeps its place and the path clock restarts.
        keyIndex_ = 0;
        pathStart_ = appTime;
    } else {
        if (advance_) {
            if (keyIndex_ + 1 < path.keyCount) {
                setUpSegment(path.keys[keyIndex_], path.keys[keyIndex_ + 1]);
                ++keyIndex_;
                segmentParameter_ = parameterAt(pathTime_);
            } else {
                keyIndex_ = 0;
                pathStart_ = appTime;
            }
        }
        placeCamera();
        segmentParameter_ = parameterAt(pathTime_);
        advance_ = segmentParameter_ >= 1;
    }
    if (device != nullptr) device->setTransform(gfx::TransformType::view, view_);
}

void FlightController::setUpSegment(const CameraKey& from, const CameraKey& to) {
    positionCurve_ = hermiteCubic(from.position, from.positionTangent, to.position,
                                  to.positionTangent);
    lookAtCurve_ = hermiteCubic(from.lookAt, from.lookAtTangent, to.lookAt, to.lookAtTangent);
    segmentStart_ = from.time;
    segmentEnd_ = to.time;
}

// Keys near the ends of the float range can carry the curve beyond it: such a
// frame keeps the last camera instead of a non-finite one.
void FlightController::placeCamera() {
    const gfx::Vector3 eye = evaluateCubic(positionCurve_, segmentParameter_);
    const gfx::Vector3 lookAt = evaluateCubic(lookAtCurve_, segmentParameter_);
    gfx::Matrix view;
    gfx::matrixLookAtLH(view, eye, lookAt, upVector);
    if (!isFinite(eye) || !isFinite(lookAt) || !isFinite(view)) return;
    eye_ = eye;
    lookAt_ = lookAt;
    view_ = view;
}

float FlightController::parameterAt(float pathTime) const {
    const float duration = segmentEnd_ - segmentStart_;
    const float parameter = (pathTime - segmentStart_) / duration;
    // Key times out of order would divide by zero or never end the segment, and
    // times near the ends of the float range can make the parameter infinite or
    // not a number: pass such a segment at once.
    if (!(duration > 0) || !(std::fabs(parameter) <= FLT_MAX)) return 1;
    return parameter;
}
