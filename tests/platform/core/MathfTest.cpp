/*
 * Checks the scalar helpers against hand-worked values: one table for the float functions, then
 * separate checks for the integer clamp and for approximate comparison.
 */
#include <gtest/gtest.h>

#include "platform/core/Mathf.h"

namespace vekt {
namespace {

TEST(CoreMathfTest, ClampsAndBlends) {
    // The edge rows matter most. An empty InverseLerp range gives 0 instead of dividing by zero,
    // and so does a Repeat length of 0. Repeat(-1e-9f, 1.0f) must give 0, because -1e-9 + 1 rounds
    // to 1.0f, which lies outside the half-open range.
    const struct {
        float actual;
        float expected;
    } cases[] = {
        {Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f},
        {Mathf::Clamp01(-0.5f), 0.0f},
        {Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f},
        {Mathf::Lerp(2.0f, 4.0f, 3.0f), 4.0f},
        {Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
        {Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f},
        {Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f},
        {Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {Mathf::Repeat(7.0f, 3.0f), 1.0f},
        {Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {Mathf::Repeat(-1e-9f, 1.0f), 0.0f},
        {Mathf::Repeat(1.0f, 0.0f), 0.0f},
        {Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {90.0f * Mathf::Deg2Rad * Mathf::Rad2Deg, 90.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected);
    EXPECT_EQ(Mathf::Clamp(-4, 0, 3), 0);
}

TEST(CoreMathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // Half a unit at a million is a relative difference of 5e-7, while 0.001 at 1 is far larger
    // relatively.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

}  // namespace
}  // namespace vekt
