/*
 * Three-component arithmetic that takes its operands by const reference and returns new values, so
 * no operand changes. Length and distance both come down to the dot product of a vector with
 * itself.
 */
#pragma once
#include <cmath>

#include "gfx/types.h"

// Small vector operations the scene uses beside the D3DX subset.
namespace gfx {

inline Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }
inline float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Operand order matters: (1, 0, 0) cross (0, 1, 0) gives (0, 0, 1), and swapping the two flips the
// sign.
inline Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float lengthSquared(const Vector3& v) { return dot(v, v); }
inline float length(const Vector3& v) { return std::sqrt(lengthSquared(v)); }
inline float distance(const Vector3& a, const Vector3& b) { return length(a - b); }

}  // namespace gfx
