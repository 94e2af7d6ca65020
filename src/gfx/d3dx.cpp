/*
 * Builds and combines 4x4 matrices and tests rays against spheres in plain float arithmetic, with
 * no state kept between calls. Apart from the inverse and the ray test, each function fills the
 * caller's output and hands it back, so calls can be nested. The builders start from a zero matrix
 * or from matrixIdentity and then set the elements that differ. Points are row vectors multiplied
 * from the left, which is why translation sits in row 3.
 */
#include "gfx/d3dx.h"

#include <cmath>

#include "gfx/vector_math.h"

namespace gfx {

Matrix& matrixIdentity(Matrix& out) {
    out = Matrix{};
    for (int i = 0; i < 4; ++i) out.m[i][i] = 1.0f;
    return out;
}

Matrix& matrixLookAtLH(Matrix& out, const Vector3& eye, const Vector3& at, const Vector3& up) {
    Vector3 z, x;
    vec3Normalize(z, at - eye);
    // If up is parallel to the view direction the cross product is zero, so x and y become zero
    // vectors and the view matrix has no inverse.
    vec3Normalize(x, cross(up, z));
    const Vector3 y = cross(z, x);
    // The axes stand in columns, and the last row moves the eye to the origin. With eye (0,0,-5)
    // looking at (0,0,0), z is (0,0,1) and -dot(z, eye) is 5, so the target lands at depth 5.
    out = Matrix{{{x.x, y.x, z.x, 0.0f},
                  {x.y, y.y, z.y, 0.0f},
                  {x.z, y.z, z.z, 0.0f},
                  {-dot(x, eye), -dot(y, eye), -dot(z, eye), 1.0f}}};
    return out;
}

Matrix& matrixPerspectiveOffCenterLH(Matrix& out, float left, float right, float bottom,
                                     float top, float zNear, float zFar) {
    out = Matrix{};
    out.m[0][0] = 2.0f * zNear / (right - left);
    out.m[1][1] = 2.0f * zNear / (top - bottom);
    out.m[2][0] = (left + right) / (left - right);
    out.m[2][1] = (top + bottom) / (bottom - top);
    // With m[3][2] this maps zNear to depth 0 and zFar to 1 after the divide by w. For 1 and 101
    // the two terms are 1.01 and -1.01: z = 101 gives 101 / 101 = 1. The planes must differ.
    out.m[2][2] = zFar / (zFar - zNear);
    out.m[2][3] = 1.0f;
    out.m[3][2] = zNear * zFar / (zNear - zFar);
    return out;
}

namespace {

// Determinant of the 3x3 minor of m that leaves out row `row` and column `column`.
float minor(const Matrix& m, int row, int column) {
    // The three surviving indices in rising order; leaving out row 1 gives 0, 2, 3.
    int r[3], c[3];
    for (int i = 0, n = 0; i < 4; ++i) {
        if (i != row) r[n++] = i;
    }
    for (int i = 0, n = 0; i < 4; ++i) {
        if (i != column) c[n++] = i;
    }
    auto at = [&](int i, int j) { return m.m[r[i]][c[j]]; };
    return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
           at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
           at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

}  // namespace

Matrix* matrixInverse(Matrix& out, float* determinant, const Matrix& m) {
    // Kept apart from out, so out may be m itself.
    Matrix cofactors;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const float sign = (i + j) % 2 == 0 ? 1.0f : -1.0f;
            cofactors.m[i][j] = sign * minor(m, i, j);
        }
    }
    float det = 0.0f;
    for (int j = 0; j < 4; ++j) det += m.m[0][j] * cofactors.m[0][j];
    if (determinant) *determinant = det;
    // Only an exact zero is refused, and out is then left untouched.
    if (det == 0.0f) return nullptr;

    // The inverse is the transposed cofactor matrix over the determinant.
    const float scale = 1.0f / det;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) out.m[i][j] = cofactors.m[j][i] * scale;
    }
    return &out;
}

Matrix& matrixScaling(Matrix& out, float sx, float sy, float sz) {
    out = Matrix{};
    out.m[0][0] = sx;
    out.m[1][1] = sy;
    out.m[2][2] = sz;
    out.m[3][3] = 1.0f;
    return out;
}

Matrix& matrixRotationY(Matrix& out, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    matrixIdentity(out);
    out.m[0][0] = c;
    // A positive angle turns +z towards +x: at 90 degrees (0,0,1) becomes (1,0,0).
    out.m[0][2] = -s;
    out.m[2][0] = s;
    out.m[2][2] = c;
    return out;
}

Matrix& matrixRotationZ(Matrix& out, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    matrixIdentity(out);
    out.m[0][0] = c;
    out.m[0][1] = s;
    out.m[1][0] = -s;
    out.m[1][1] = c;
    return out;
}

Matrix& matrixTranslation(Matrix& out, float x, float y, float z) {
    matrixIdentity(out);
    out.m[3][0] = x;
    out.m[3][1] = y;
    out.m[3][2] = z;
    return out;
}

Matrix& matrixMultiply(Matrix& out, const Matrix& a, const Matrix& b) {
    Matrix product;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            product.m[i][j] = sum;
        }
    }
    out = product;
    return out;
}

Vector3& vec3Normalize(Vector3& out, const Vector3& v) {
    const float len = length(v);
    out = len == 0.0f ? Vector3{} : v * (1.0f / len);
    return out;
}

bool sphereBoundProbe(const Vector3& center, float radius, const Vector3& rayPosition,
                      const Vector3& rayDirection) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0.0f)) return false;
    const Vector3 q = center - rayPosition;
    const float radiusSquared = radius * radius;
    const float distanceSquared = lengthSquared(q);
    // A start inside the sphere counts as a hit whatever the direction.
    if (distanceSquared < radiusSquared) return true;
    const float b = dot(q, rayDirection);
    if (b < 0.0f) return false;
    const float directionSquared = lengthSquared(rayDirection);
    if (directionSquared == 0.0f) return false;
    // Squared distance from the centre to the ray's line; dividing by directionSquared lets the
    // direction have any length. With q = (3,0,4), direction (0,0,2) and radius 3, 25 - 64 / 4 =
    // 9, and touching counts as a hit.
    return radiusSquared >= distanceSquared - b * b / directionSquared;
}

}  // namespace gfx
