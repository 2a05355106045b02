/*
 * Checks Quaternion through what its rotations do to vectors, since q and -q turn everything alike
 * and comparing components would tell them apart. Euler angles are taken to a quaternion and back,
 * first where the angles themselves must return and then where only the rotation can. The
 * remaining tests fix the order of the axis turns and the behaviour of Lerp.
 */
#include <gtest/gtest.h>

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"

namespace vekt {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Compares rotations by where they send the axes; finer than the angle between them near zero.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-5f) {
    for (const Vector3& axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        ExpectNear(actual * axis, expected * axis, tolerance);
    }
}

TEST(CoreQuaternionTest, EulerAnglesRoundTrip) {
    // Pitch stays within 90 degrees of level here, counting 300 as -60, so one set of angles
    // describes the rotation and can be expected back.
    const Vector3 cases[] = {{0, 0, 0},   {30, 45, 60},   {10, 200, 350}, {300, 10, 20},  {45, 0, 90},
                             {0, 270, 0}, {80, 120, 240}, {350, 359, 1},  {271, 90, 180}, {0, 0, 359.5f}};
    for (const Vector3& e : cases) {
        const Vector3 back = Quaternion::Euler(e).EulerAngles();
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // DeltaAngle compares around the circle, so 359.995 against 0 counts as 0.005 off and not
        // as almost a full turn.
        EXPECT_NEAR(Mathf::DeltaAngle(back.x, e.x), 0.0f, 0.01f) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(Mathf::DeltaAngle(back.y, e.y), 0.0f, 0.01f) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(Mathf::DeltaAngle(back.z, e.z), 0.0f, 0.01f) << e.x << " " << e.y << " " << e.z;
    }
}

TEST(CoreQuaternionTest, EulerAnglesOutsideTheCanonicalRangeGiveTheSameRotation) {
    // The last ones lie at or near the poles, where yaw and roll share an axis.
    const Vector3 cases[] = {{120, 0, 0},       {-30, 400, -10},  {90, 30, 20},
                             {-90, 10, 0},      {270, 200, 100},  {89.5f, 30, 20},
                             {89.2f, 259, 184}, {90.81f, 333, 0}, {90.02f, 296, 115}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << " " << e.y << " " << e.z);
        const Quaternion q = Quaternion::Euler(e);
        // The angles may come back different, for instance pitch 120 as another triple, so the
        // rotations are compared. The tolerance is wider because angles lose precision near the
        // poles.
        ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, 2e-3f);
    }
}

TEST(CoreQuaternionTest, AppliesZThenXThenY) {
    const struct {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
    };
    // The {90, 90, 0} row shows the order: X turns up into forward, then Y turns forward into
    // right. With Y first, up would stay put and end as forward.
    for (const auto& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
}

TEST(CoreQuaternionTest, LerpClampsTheFractionAndTakesTheShortArc) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    const Quaternion half = Quaternion::Euler(0, 45, 0);
    ExpectSameRotation(Quaternion::Lerp(a, b, -1.0f), a);
    ExpectSameRotation(Quaternion::Lerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), half);
    // All four signs flipped is the same rotation, but its dot product with a is about -0.71. Lerp
    // must flip one side before blending, or the halfway point lies on the long way round.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Lerp(a, negated, 0.5f), half);
    // A plain blend of the components at 0.3 has a squared length near 0.88, so the result has to
    // be normalized to pass.
    EXPECT_NEAR(Quaternion::Dot(Quaternion::Lerp(a, b, 0.3f), Quaternion::Lerp(a, b, 0.3f)), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace vekt
