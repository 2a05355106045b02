/*
 * Builds a prop whose arm rocks about its z axis and compares the arm's angle, frame by frame,
 * with what AngleAt gives for the scene clock. The angle is a function of that clock and not a
 * running sum, which is why a stopped prop jumps when it is reset, while a stopped game clock
 * makes it go on from where it stood. The cases also cover swapped angles, a zero period and an
 * empty range.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "PropLab.h"
#include "ambient/RowController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Transform.h"
#include "platform/time/ClockStop.h"
#include "platform/time/Time.h"

namespace vekt {
namespace {

// The settings are pasted into the RowController's JSON right after its last property, so they
// must be empty or begin with a comma. The arm starts turned 30 degrees about y so that a test can
// see whether rocking disturbs the other angles.
std::string Rocker(const std::string& settings) {
    return R"({"objects":[{"name":"Prop","components":[{"type":"AudioSource"},
      {"type":"RowController","rowingItemPath":"Arm","rowingSound":"sounds/prop_creak.ogg")" +
           settings + R"(}],
      "children":[{"name":"Arm","rotation":[0,30,0]}]}]})";
}

/// An Euler angle in degrees as a signed value in (-180, 180].
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

class RowControllerTest : public PropLab {
  protected:
    RowController* Row() { return Get<RowController>("Prop"); }
    Transform& Arm() { return Find("Prop/Arm")->transform(); }
    float ArmAngle() { return Signed(Arm().localEulerAngles().z); }
};

TEST_F(RowControllerTest, SwappedAnglesRockBetweenTheTwoAtTheSpeedOfThePeriod) {
    // 2π / period = 20 degrees a second: a swing of 20 degrees there and back takes 2 seconds.
    Build(Rocker(R"(,"maxAngle":-5,"minAngle":15,"period":0.31415927)"));
    // The limits are put in order by the time the first frame is over: max -5 and min 15 become
    // min -5 and max 15.
    app.Frame();
    EXPECT_EQ(Row()->minAngle, -5.0f);
    EXPECT_EQ(Row()->maxAngle, 15.0f);
    EXPECT_NEAR(ArmAngle(), -5.0f, 0.5f) << "it starts at the lower angle";
    float low = ArmAngle(), high = ArmAngle();
    // 300 frames are five seconds, or two and a half swings of two seconds each, so both limits
    // are reached.
    for (int frame = 0; frame < 300; ++frame) {
        app.Frame();
        low = std::min(low, ArmAngle());
        high = std::max(high, ArmAngle());
        const float expected = Row()->AngleAt(Time::TimeSinceLevelLoad());
        ASSERT_NEAR(ArmAngle(), expected, 0.05f);
    }
    EXPECT_NEAR(low, -5.0f, 0.2f);
    EXPECT_NEAR(high, 15.0f, 0.2f);
    // At 20 degrees a second, half a second adds 10 to the lower angle: -5 + 10 = 5. The top, 15,
    // comes at one second, and the way back passes 5 again at 1.5.
    EXPECT_NEAR(Row()->AngleAt(0.5f), 5.0f, 1e-3f);
    EXPECT_NEAR(Row()->AngleAt(1.0f), 15.0f, 1e-3f);
    EXPECT_NEAR(Row()->AngleAt(1.5f), 5.0f, 1e-3f);
    EXPECT_NEAR(Row()->AngleAt(2.0f), -5.0f, 1e-3f);
    EXPECT_NEAR(Signed(Arm().localEulerAngles().y), 30.0f, 0.05f) << "the other angles are kept";
}

TEST_F(RowControllerTest, BackwardAnimationStartsAtTheUpperAngleAndFalls) {
    // No angles are given, so the default limits of -10 and 10 apply. AngleAt is asked before a
    // frame has run.
    Build(Rocker(R"(,"forwardAnimation":false,"period":0.31415927)"));
    EXPECT_NEAR(Row()->AngleAt(0.0f), 10.0f, 1e-3f);
    EXPECT_NEAR(Row()->AngleAt(0.5f), 0.0f, 1e-3f);
    EXPECT_NEAR(Row()->AngleAt(1.0f), -10.0f, 1e-3f);
    EXPECT_NEAR(Row()->AngleAt(1.5f), 0.0f, 1e-3f);
}

struct StillCase {
    const char* settings;
    float angle;
};

// GoogleTest finds this by its name and uses it to describe a failing case by its settings.
void PrintTo(const StillCase& c, std::ostream* out) { *out << "settings " << c.settings; }

class RowStandsStill : public RowControllerTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(RowStandsStill, AtItsLowerAngleWithNoPeriodOrNoRange) {
    Build(Rocker(GetParam().settings));
    for (int frame = 0; frame < 90; ++frame) {
        app.Frame();
        // The speed is 2π divided by the period, so a zero period must not let an infinity or NaN
        // through to the arm.
        ASSERT_TRUE(std::isfinite(Row()->AngleAt(Time::TimeSinceLevelLoad())));
        ASSERT_NEAR(ArmAngle(), GetParam().angle, 1e-3f);
    }
}

// The second case has its limits swapped as well, so the lower angle is -20 and not the 20 written
// as the minimum. The last combines a zero period with an empty range.
INSTANTIATE_TEST_SUITE_P(Ambient, RowStandsStill,
                         ::testing::Values(StillCase{R"(,"period":0)", -10.0f},
                                           StillCase{R"(,"period":0,"maxAngle":-20,"minAngle":20)", -20.0f},
                                           StillCase{R"(,"maxAngle":7,"minAngle":7)", 7.0f},
                                           StillCase{R"(,"period":0,"maxAngle":7,"minAngle":7)", 7.0f}));

TEST_F(RowControllerTest, StopHoldsTheAngleAndLeavesTheLoopingSoundPlaying) {
    Build(Rocker(""));
    Run(1.0f);
    AudioSource* sound = Row()->audsrc.Get();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->loop);
    Row()->Stop();
    const float held = ArmAngle();
    Run(3.0f);
    EXPECT_EQ(ArmAngle(), held);
    EXPECT_TRUE(sound->IsPlaying());
    // The angle is the scene clock's: after the stop it jumps to the angle of the current time.
    Row()->Reset();
    EXPECT_FALSE(Row()->IsStopped());
    app.Frame();
    EXPECT_NEAR(ArmAngle(), Row()->AngleAt(Time::TimeSinceLevelLoad()), 0.05f);
}

TEST_F(RowControllerTest, FrozenWhileTheGameClockIsStopped) {
    Build(Rocker(""));
    Run(1.0f);
    const float held = ArmAngle();
    {
        ClockStop menu;
        menu.Take();
        Run(2.0f);
        EXPECT_EQ(ArmAngle(), held);
    }
    app.Frame();
    // The speed here is 2π degrees a second, so one frame of a sixtieth adds about 0.105 degrees.
    // Had the two stopped seconds counted, the arm would be over 12 degrees further along its
    // swing.
    EXPECT_NEAR(ArmAngle(), held + 6.2831855f / 60.0f, 0.02f) << "it moves on from where it stood";
}

}  // namespace
}  // namespace vekt
