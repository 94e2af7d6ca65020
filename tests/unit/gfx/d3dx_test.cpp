/*
 * Checks the matrix, vector and sphere helpers against values worked out by hand. Points are row
 * vectors multiplied from the left, so translation sits in the last row and the left factor of a
 * product acts first. The matrix builders and matrixMultiply give back their output argument,
 * which lets calls be nested, while matrixInverse returns a pointer that is null for a singular
 * matrix. Several tests pass one object as both input and output, because the helpers have to
 * allow that.
 */
#include "gfx/d3dx.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gfx {
namespace {

constexpr float pi = 3.14159265358979f;

// A tolerance of 0 demands equal elements; some inverse tests use that to show that nothing
// changed.
void expectMatrixNear(const Matrix& actual, const Matrix& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(actual.m[i][j], expected.m[i][j], tolerance) << "element " << i << j;
        }
    }
}

Matrix identity() {
    Matrix m;
    return matrixIdentity(m);
}

// A row vector (x, y, z, 1) times m, divided by w.
Vector3 transformPoint(const Matrix& m, const Vector3& p) {
    float out[4];
    for (int j = 0; j < 4; ++j) {
        out[j] = p.x * m.m[0][j] + p.y * m.m[1][j] + p.z * m.m[2][j] + m.m[3][j];
    }
    // Matters only for perspective matrices, since the others leave w at 1. A point whose w is 0,
    // such as one at z = 0 under a perspective matrix, must not be passed in.
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

void expectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(LookAt, LookingDownZFromTheOriginIsTheIdentity) {
    Matrix view;
    matrixLookAtLH(view, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    expectMatrixNear(view, identity());
}

TEST(LookAt, LookingAlongXTurnsXIntoDepth) {
    Matrix view;
    matrixLookAtLH(view, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // x axis = up x z = (0, 0, -1), y axis = z x x = (0, 1, 0).
    const Matrix expected{{{0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 1}}};
    expectMatrixNear(view, expected);
}

TEST(LookAt, TranslationRowIsMinusAxesDotEye) {
    Matrix view;
    const Vector3 eye{3, -2, 5};
    matrixLookAtLH(view, eye, {4, -2, 5}, {0, 1, 0});
    EXPECT_NEAR(view.m[3][0], 5.0f, 1e-5f);   // -(0, 0, -1).eye
    EXPECT_NEAR(view.m[3][1], 2.0f, 1e-5f);   // -(0, 1, 0).eye
    EXPECT_NEAR(view.m[3][2], -3.0f, 1e-5f);  // -(1, 0, 0).eye
    expectVectorNear(transformPoint(view, eye), {0, 0, 0});
    // This point lies 4 units beyond the eye along the viewing direction, so it ends up on the
    // depth axis at 4.
    expectVectorNear(transformPoint(view, {7, -2, 5}), {0, 0, 4});
}

TEST(LookAt, DistanceOfTheTargetIsKeptUnscaled) {
    Matrix view;
    matrixLookAtLH(view, {1, 2, 3}, {-3, 6, 10}, {0, 1, 0});
    // The offset from eye to target is (-4, 4, 7), whose length is sqrt(16 + 16 + 49) = 9. The
    // view matrix rotates and moves but does not scale, so the depth is 9 too.
    expectVectorNear(transformPoint(view, {-3, 6, 10}), {0, 0, 9}, 1e-4f);
}

TEST(PerspectiveOffCenter, SymmetricFrustumHasTheHandComputedTerms) {
    Matrix p;
    // With n = 1 and f = 100 the terms are 2n / (r - l) = 2 / 2, 2n / (t - b) = 2 / 1.5, f / (f -
    // n) = 100 / 99 and -nf / (f - n) = -100 / 99.
    matrixPerspectiveOffCenterLH(p, -1.0f, 1.0f, -0.75f, 0.75f, 1.0f, 100.0f);
    const Matrix expected{{{1, 0, 0, 0},
                           {0, 2.0f / 1.5f, 0, 0},
                           {0, 0, 100.0f / 99.0f, 1},
                           {0, 0, -100.0f / 99.0f, 0}}};
    expectMatrixNear(p, expected);
}

TEST(PerspectiveOffCenter, AsymmetricFrustumShiftsTheCentre) {
    Matrix p;
    // The third row holds the shift: -(l + r) / (r - l) = -2 / 2 = -1 and -(t + b) / (t - b) = -2
    // / 4 = -0.5. The depth terms are 10 / 8 = 1.25 and -20 / 8 = -2.5.
    matrixPerspectiveOffCenterLH(p, 0.0f, 2.0f, -1.0f, 3.0f, 2.0f, 10.0f);
    const Matrix expected{{{2, 0, 0, 0}, {0, 1, 0, 0}, {-1, -0.5f, 1.25f, 1}, {0, 0, -2.5f, 0}}};
    expectMatrixNear(p, expected);
    // The near-plane corners land on the corners of the clip square, far on depth 1.
    expectVectorNear(transformPoint(p, {0, -1, 2}), {-1, -1, 0});
    expectVectorNear(transformPoint(p, {2, 3, 2}), {1, 1, 0});
    // The depth before division is 10 * 1.25 - 2.5 = 10, and w is z = 10, which gives 1 on the far
    // plane.
    EXPECT_NEAR(transformPoint(p, {1, 1, 10}).z, 1.0f, 1e-5f);
}

TEST(SimpleMatrices, ScalingTranslationAndRotations) {
    Matrix m;
    expectMatrixNear(matrixScaling(m, 2, 3, 4),
                     Matrix{{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}}});
    expectMatrixNear(matrixTranslation(m, 5, 6, 7),
                     Matrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {5, 6, 7, 1}}});
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    expectMatrixNear(matrixRotationY(m, 0.3f),
                     Matrix{{{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}}});
    expectMatrixNear(matrixRotationZ(m, 0.3f),
                     Matrix{{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}});
}

TEST(SimpleMatrices, QuarterTurnsMoveTheXAxis) {
    Matrix m;
    // Left-handed: a quarter turn about y takes x to -z, about z takes x to y.
    expectVectorNear(transformPoint(matrixRotationY(m, pi / 2), {1, 0, 0}), {0, 0, -1});
    expectVectorNear(transformPoint(matrixRotationZ(m, pi / 2), {1, 0, 0}), {0, 1, 0});
}

TEST(Multiply, LeftOperandIsAppliedFirst) {
    Matrix t, s, product;
    matrixTranslation(t, 1, 2, 3);
    matrixScaling(s, 2, 2, 2);
    // Moving the origin to (1, 2, 3) and then doubling gives (2, 4, 6). In the other order the
    // scaling leaves the origin in place and only the move shows.
    matrixMultiply(product, t, s);
    expectVectorNear(transformPoint(product, {0, 0, 0}), {2, 4, 6});
    matrixMultiply(product, s, t);
    expectVectorNear(transformPoint(product, {0, 0, 0}), {1, 2, 3});
}

TEST(Multiply, OutputMayAliasEitherOperand) {
    Matrix a, b, expected;
    matrixMultiply(a, matrixRotationY(a, 0.7f), matrixTranslation(b, 1, 2, 3));
    matrixRotationZ(b, -0.4f);
    // The reference result uses a separate output, so the aliased products below have something
    // independent to match.
    matrixMultiply(expected, a, b);

    // Works on copies, since a and b are both needed intact for the second product.
    Matrix left = a;
    matrixMultiply(left, left, b);
    expectMatrixNear(left, expected);
    Matrix right = b;
    matrixMultiply(right, a, right);
    expectMatrixNear(right, expected);
}

// Returns a fresh matrix by value, so products can be nested without overwriting an operand.
Matrix compose(const Matrix& a, const Matrix& b) {
    Matrix out;
    return matrixMultiply(out, a, b);
}

TEST(Inverse, TimesTheOriginalGivesTheIdentity) {
    // Separate scratch matrices: the operands of one product are all built before it is computed,
    // so sharing one would overwrite an operand.
    Matrix r, s, t, v, p;
    const Matrix cases[] = {
        identity(),
        compose(compose(matrixScaling(s, 2, 0.5f, 4), matrixRotationY(r, 1.1f)),
                matrixTranslation(t, -3, 8, 2)),
        matrixLookAtLH(v, {10, 3, -7}, {0, 0, 0}, {0, 1, 0}),
        matrixPerspectiveOffCenterLH(p, -0.4f, 0.6f, -0.3f, 0.5f, 1.0f, 500.0f),
        Matrix{{{2, 1, 0, 3}, {0, 1, 4, 1}, {1, 0, 1, 0}, {3, 2, 1, 5}}},
    };
    for (const Matrix& m : cases) {
        Matrix inverse;
        ASSERT_EQ(matrixInverse(inverse, nullptr, m), &inverse);
        // Multiplied in both orders, with a wider tolerance because rounding errors build up over
        // the inversion and the product.
        expectMatrixNear(compose(inverse, m), identity(), 1e-4f);
        expectMatrixNear(compose(m, inverse), identity(), 1e-4f);
    }
}

TEST(Inverse, ReportsTheDeterminant) {
    Matrix m, inverse;
    float determinant = 0;
    matrixInverse(inverse, &determinant, matrixScaling(m, 2, 3, 4));
    EXPECT_FLOAT_EQ(determinant, 24.0f);
    matrixInverse(inverse, &determinant,
                  Matrix{{{2, 1, 0, 3}, {0, 1, 4, 1}, {1, 0, 1, 0}, {3, 2, 1, 5}}});
    // A negative value, so a lost sign would be noticed. Expanding along the third row gives 1 *
    // (-2) + 1 * 0 = -2.
    EXPECT_FLOAT_EQ(determinant, -2.0f);
}

TEST(Inverse, SingularMatrixGivesNullAndLeavesTheOutputAlone) {
    Matrix singular, out;
    // The zero y scale makes the determinant 0.
    matrixScaling(singular, 1, 0, 1);
    matrixTranslation(out, 9, 9, 9);
    const Matrix before = out;
    // Starts away from 0, so the check below proves that the determinant is written even when
    // there is no inverse.
    float determinant = 1;
    EXPECT_EQ(matrixInverse(out, &determinant, singular), nullptr);
    EXPECT_EQ(determinant, 0.0f);
    expectMatrixNear(out, before, 0.0f);
    EXPECT_EQ(matrixInverse(out, nullptr, Matrix{}), nullptr);
}

TEST(Inverse, OutputMayAliasTheInput) {
    Matrix m, expected;
    // Here expected is only scratch space for the translation; the next line overwrites it with
    // the reference inverse.
    matrixMultiply(m, matrixRotationZ(m, 0.5f), matrixTranslation(expected, 4, 5, 6));
    matrixInverse(expected, nullptr, m);
    ASSERT_EQ(matrixInverse(m, nullptr, m), &m);
    expectMatrixNear(m, expected, 0.0f);
}

TEST(Normalize, ScalesToUnitLengthAndKeepsZero) {
    Vector3 out;
    expectVectorNear(vec3Normalize(out, {3, 0, -4}), {0.6f, 0, -0.8f});
    // A zero vector has no direction, and dividing by its length would give NaN; it has to come
    // back as exact zeros.
    expectVectorNear(vec3Normalize(out, {0, 0, 0}), {0, 0, 0}, 0.0f);
    Vector3 inPlace{0, 5, 0};
    expectVectorNear(vec3Normalize(inPlace, inPlace), {0, 1, 0});
}

struct ProbeCase {
    const char* name;
    Vector3 center;
    float radius;
    // The direction need not have unit length.
    Vector3 position, direction;
    bool hit;
};

TEST(SphereBoundProbe, Cases) {
    // Touching counts as a hit: centre (1, 0, 5) with radius 1 lies exactly 1 from the ray along
    // z. Lengthening the direction to 10 must not change either result, and a sphere behind counts
    // only if the start is inside it. A radius of -1 would look like 1 once squared, so its sign
    // has to matter.
    const ProbeCase cases[] = {
        {"start inside, facing away", {0, 0, 0}, 2, {0, 0, 1}, {0, 0, 1}, true},
        {"straight ahead", {0, 0, 5}, 1, {0, 0, 0}, {0, 0, 1}, true},
        {"behind", {0, 0, -5}, 1, {0, 0, 0}, {0, 0, 1}, false},
        {"beside and behind", {1.5f, 0, -0.5f}, 1, {0, 0, 0}, {0, 0, 1}, false},
        {"tangent", {1, 0, 5}, 1, {0, 0, 0}, {0, 0, 1}, true},
        {"just missed", {1.5f, 0, 5}, 1, {0, 0, 0}, {0, 0, 1}, false},
        {"unnormalised, tangent", {1, 0, 5}, 1, {0, 0, 0}, {0, 0, 10}, true},
        {"unnormalised, missed", {1.5f, 0, 5}, 1, {0, 0, 0}, {0, 0, 10}, false},
        {"zero radius at the eye", {0, 0, 0}, 0, {0, 0, 0}, {0, 0, 1}, false},
        {"negative radius ahead", {0, 0, 5}, -1, {0, 0, 0}, {0, 0, 1}, false},
        {"zero direction outside", {0, 0, 5}, 1, {0, 0, 0}, {0, 0, 0}, false},
        {"far beyond", {0, 0, 1e6f}, 1, {0, 0, 0}, {0, 0, 1}, true},
    };
    for (const ProbeCase& c : cases) {
        EXPECT_EQ(sphereBoundProbe(c.center, c.radius, c.position, c.direction), c.hit)
            << c.name;
    }
}

}  // namespace
}  // namespace gfx
