/*
 * Checks the random generator in two ways: exact sequences, which must repeat for a given seed,
 * and statistics over thousands of draws. The static functions share one global stream that
 * InitState restarts, and they must give what a separate Random with the same seed gives. The
 * seeds are fixed, so the statistical tests have the same outcome on each run, and a change in how
 * draws are consumed can shift the numbers they see.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"

namespace vekt {
namespace {

TEST(CoreRandomTest, MatchesThePcg32ReferenceStream) {
    // First outputs of the reference PCG32 for state 42, stream 54: a pinned sequence keeps replays stable.
    Random r(42);
    const std::array<uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                           0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expected) EXPECT_EQ(r.NextUInt(), e);
}

TEST(CoreRandomTest, SameSeedSameSequence) {
    Random a(7);
    Random b(7);
    Random other(8);
    // Different seeds can still agree on a value by chance, about once in 1000 draws, so the test
    // asks for more than 90 differences in 100 and not for all of them.
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const int va = a.NextInt(0, 1000);
        EXPECT_EQ(va, b.NextInt(0, 1000));
        EXPECT_EQ(a.NextFloat(-2.0f, 3.0f), b.NextFloat(-2.0f, 3.0f));
        EXPECT_EQ(a.NextInsideUnitSphere(), b.NextInsideUnitSphere());
        EXPECT_EQ(a.NextRotationUniform(), b.NextRotationUniform());
        if (va != other.NextInt(0, 1000)) ++differences;
        // The results are dropped on purpose: other makes the same calls as a and b, so its
        // integers are compared at the same step of the sequence.
        other.NextFloat(-2.0f, 3.0f);
        other.NextInsideUnitSphere();
        other.NextRotationUniform();
    }
    EXPECT_GT(differences, 90);
}

TEST(CoreRandomTest, InitStateRestartsTheGlobalStream) {
    Random::InitState(5);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 100));
    Random::InitState(5);
    // An own generator seeded alike must follow the global stream, so the two loops below advance
    // in step.
    Random own(5);
    for (int v : first) {
        const int again = Random::Range(0, 100);
        EXPECT_EQ(again, v);
        EXPECT_EQ(own.NextInt(0, 100), v);
    }
}

TEST(CoreRandomTest, IntRangeExcludesTheUpperBoundAndCoversTheRest) {
    const struct {
        int min;
        int max;
    } cases[] = {{0, 1}, {0, 6}, {-3, 3}, {10, 12}};
    Random r(3);
    for (const auto& c : cases) {
        // One counter per allowed value, indexed from min: for {-3, 3} there are six, and a draw
        // of -3 lands in slot 0. The fatal range checks come before the increment, which keeps the
        // index inside the vector.
        std::vector<int> seen(static_cast<size_t>(c.max - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            const int v = r.NextInt(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[static_cast<size_t>(v - c.min)];
        }
        for (int count : seen) EXPECT_GT(count, 0) << c.min << ".." << c.max;
    }
}

TEST(CoreRandomTest, EmptyIntRangeGivesItsLowerBound) {
    Random r(3);
    EXPECT_EQ(r.NextInt(5, 5), 5);
    // A reversed range counts as empty as well and gives its first argument.
    EXPECT_EQ(r.NextInt(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, which does not fit in an int, so the width must be computed
        // in a wider or unsigned type.
        const int v = r.NextInt(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(CoreRandomTest, WideIntRangeIsUnbiased) {
    // A span of 3 * 2^30: plain modulo would put half of all draws in the lowest third.
    const int min = INT_MIN;
    // The sum is done in long long, since 3 * 2^30 overflows an int; the result, 2^30, fits again.
    const int max = static_cast<int>(INT_MIN + 3LL * (1LL << 30));
    const long long third = 1LL << 30;
    Random r(11);
    int low = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        // Widened before subtracting, because the distance from min can reach 3 * 2^30 - 1.
        if (static_cast<long long>(r.NextInt(min, max)) - min < third) ++low;
    }
    // The standard error for 6000 draws is about 0.006, so 0.03 leaves room for chance yet rejects
    // the one half that plain modulo would give.
    EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3.0, 0.03);
}

TEST(CoreRandomTest, FloatRangeStaysWithinBothEnds) {
    const struct {
        float a;
        float b;
    } cases[] = {{0.0f, 1.0f}, {0.1f, 0.3f}, {5.0f, 2.0f}, {-1e30f, 1e30f}, {2.0f, 2.0f}, {-1e-8f, 1.0f}};
    Random r(9);
    for (const auto& c : cases) {
        // The ends may be given in either order, as in {5, 2}, so they are sorted before checking.
        const float lo = c.a < c.b ? c.a : c.b;
        const float hi = c.a < c.b ? c.b : c.a;
        double sum = 0.0;
        for (int i = 0; i < 5000; ++i) {
            const float v = r.NextFloat(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sum += v;
        }
        // The mean must sit at the middle within 3% of the width. For {2, 2} that tolerance is 0,
        // so the draws have to be exactly 2.
        EXPECT_NEAR(sum / 5000.0, (static_cast<double>(lo) + hi) / 2.0,
                    (static_cast<double>(hi) - lo) * 0.03);
    }
}

TEST(CoreRandomTest, ValueIsAUnitFraction) {
    Random r(4);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.NextValue();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    Random::InitState(4);
    EXPECT_EQ(Random::Value(), Random(4).NextValue());
}

TEST(CoreRandomTest, InsideUnitSphereFillsTheBall) {
    Random r(21);
    Vector3 sum;
    int outer = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const Vector3 p = r.NextInsideUnitSphere();
        ASSERT_LE(p.Magnitude(), 1.0f);
        if (p.Magnitude() > 0.9f) ++outer;
        sum += p;
    }
    EXPECT_LT((sum / draws).Magnitude(), 0.05f);
    // A uniform ball has 27.1% of its volume beyond radius 0.9.
    EXPECT_NEAR(static_cast<double>(outer) / draws, 0.271, 0.03);
}

TEST(CoreRandomTest, RotationUniformIsUnitAndSpreadsDirections) {
    Random r(33);
    Vector3 sum;
    std::array<double, 4> squares{};
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const Quaternion q = r.NextRotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Rotated forward vectors cancel out when the directions are spread evenly, so their mean
        // must be close to zero.
        sum += q * Vector3::Forward();
        squares[0] += q.x * q.x;
        squares[1] += q.y * q.y;
        squares[2] += q.z * q.z;
        squares[3] += q.w * q.w;
    }
    EXPECT_LT((sum / draws).Magnitude(), 0.05f);
    // Uniform on the unit 3-sphere, every component's square averages a quarter.
    for (double s : squares) EXPECT_NEAR(s / draws, 0.25, 0.02);
}

}  // namespace
}  // namespace vekt
