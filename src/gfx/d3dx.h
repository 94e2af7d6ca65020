#pragma once
#include "gfx/types.h"

// The D3DX 8 matrix and vector functions the saver uses, by their published
// definitions (row vectors, left-handed). Each returns its output argument.
namespace gfx {

Matrix& matrixIdentity(Matrix& out);
Matrix& matrixLookAtLH(Matrix& out, const Vector3& eye, const Vector3& at, const Vector3& up);
Matrix& matrixPerspectiveOffCenterLH(Matrix& out, float left, float right, float bottom,
                                     float top, float zNear, float zFar);
// Null when the matrix has no inverse; the determinant is written when asked for.
Matrix* matrixInverse(Matrix& out, float* determinant, const Matrix& m);
Matrix& matrixScaling(Matrix& out, float sx, float sy, float sz);
Matrix& matrixRotationY(Matrix& out, float angle);
Matrix& matrixRotationZ(Matrix& out, float angle);
Matrix& matrixTranslation(Matrix& out, float x, float y, float z);
// out = a x b: a is applied first. out may alias a or b.
Matrix& matrixMultiply(Matrix& out, const Matrix& a, const Matrix& b);
// A zero vector normalises to zero.
Vector3& vec3Normalize(Vector3& out, const Vector3& v);
// Whether the ray from rayPosition along rayDirection meets the sphere.
bool sphereBoundProbe(const Vector3& center, float radius, const Vector3& rayPosition,
                      const Vector3& rayDirection);

}  // namespace gfx
