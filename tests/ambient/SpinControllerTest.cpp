/*
 * Turns an item on a spinning prop and measures its rotation as the angle between quaternions
 * taken before and after a run of frames. The parameterized test covers speed, direction, time
 * scale and the choice of local or world space; the others cover stopping and resuming, a stopped
 * or zero-scaled game clock, and how the item to turn is found. Unlike an angle computed from the
 * clock, the turn carries on from where it was held.
 */
#include <ostream>
#include <string>

#include "PropLab.h"
#include "ambient/SpinController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Transform.h"
#include "platform/time/ClockStop.h"
#include "platform/time/Time.h"

namespace vekt {
namespace {

// The item leans 90 degrees about X, so its own Y axis and the world's Y axis differ.
std::string Spinner(const std::string& settings) {
    // The settings follow the component's last property directly, so they must be empty or start
    // with a comma.
    return R"({"objects":[{"name":"Prop","components":[{"type":"AudioSource"},
      {"type":"SpinController","spinningItemPath":"Blades","spinningSound":"sounds/prop_whirr.ogg")" +
           settings + R"(}],
      "children":[{"name":"Blades","rotation":[90,0,0]}]}]})";
}

class SpinControllerTest : public PropLab {
  protected:
    SpinController* Spin() { return Get<SpinController>("Prop"); }
    Transform& Blades() { return Find("Prop/Blades")->transform(); }
};

struct SpinCase {
    float rpm;
    float timeScale;
    bool local;
    float degreesPerRealSecond;  ///< About the chosen axis, in the chosen space.
};

void PrintTo(const SpinCase& c, std::ostream* out) {
    *out << c.rpm << " rpm at time scale " << c.timeScale
         << (c.local ? " in local space" : " in world space");
}

class SpinRates : public SpinControllerTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinRates, TurnsSixDegreesASecondPerRevolutionAMinuteOfGameTime) {
    const SpinCase c = GetParam();
    Build(Spinner(",\"rpm\":" + std::to_string(c.rpm) +
                  ",\"relativeToLocalSpace\":" + (c.local ? "true" : "false")));
    // The first frame runs before the starting rotation is read and before the time scale changes,
    // so the measured span holds nothing but frames at the case's scale.
    app.Frame();
    const Quaternion start = Blades().localRotation();
    Time::SetTimeScale(c.timeScale);
    Run(0.5f);
    const Quaternion turn = Quaternion::AngleAxis(c.degreesPerRealSecond * 0.5f, Vector3::Up());
    // Multiplying on the right turns the item about its own axis, on the left about the world's.
    // The prop itself is not rotated, so the item's local rotation can stand for its world
    // rotation here.
    const Quaternion expected = c.local ? start * turn : turn * start;
    EXPECT_LT(Quaternion::Angle(Blades().localRotation(), expected), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Ambient, SpinRates,
                         ::testing::Values(SpinCase{20, 1.0f, true, 120}, SpinCase{20, 0.5f, true, 60},
                                           SpinCase{-20, 1.0f, true, -120}, SpinCase{20, 1.0f, false, 120},
                                           SpinCase{-7.5f, 2.0f, false, -90}));

TEST_F(SpinControllerTest, StopHaltsTheTurningButNotTheLoopingSound) {
    Build(Spinner(""));
    app.Frame();
    AudioSource* sound = Spin()->audsrc.Get();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->loop);
    EXPECT_TRUE(sound->IsPlaying());

    Spin()->Stop();
    const Quaternion held = Blades().localRotation();
    Run(3.0f);
    EXPECT_TRUE(Spin()->IsStopped());
    EXPECT_EQ(Quaternion::Angle(Blades().localRotation(), held), 0.0f);
    EXPECT_TRUE(sound->IsPlaying()) << "the loop outlasts its clip and the stop";

    Spin()->Resume();
    Run(0.25f);
    // A quarter of a second at 120 degrees a second is 30, measured from the held rotation; the
    // three stopped seconds are not made up.
    EXPECT_NEAR(Quaternion::Angle(Blades().localRotation(), held), 30.0f, 0.5f);
}

TEST_F(SpinControllerTest, FrozenWhileTheGameClockIsStoppedOrScaledToZero) {
    Build(Spinner(""));
    app.Frame();
    const Quaternion held = Blades().localRotation();
    {
        ClockStop menu;
        menu.Take();
        Run(1.0f);
        EXPECT_EQ(Quaternion::Angle(Blades().localRotation(), held), 0.0f);
    }
    // The second way to freeze the game: no ClockStop is held, but a scale of zero makes game time
    // stand still while frames go on.
    Time::SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_EQ(Quaternion::Angle(Blades().localRotation(), held), 0.0f);
    Time::SetTimeScale(1.0f);
    Run(0.25f);
    EXPECT_NEAR(Quaternion::Angle(Blades().localRotation(), held), 30.0f, 0.5f);
}

TEST_F(SpinControllerTest, ItemResolvesToTheNamedObjectElseThePathElseItsOwnObject) {
    Build(R"({"objects":[
      {"name":"Other"},
      {"name":"ByObject","components":[{"type":"SpinController","spinningItemObject":"Other",
        "spinningItemPath":"Child"}],"children":[{"name":"Child"}]},
      {"name":"ByPath","components":[{"type":"SpinController","spinningItemPath":"Child"}],
        "children":[{"name":"Child"}]},
      {"name":"Itself","components":[{"type":"SpinController","axis":"X"}]},
      {"name":"Lost","components":[{"type":"SpinController","spinningItemPath":"Nowhere"}]}]})");
    app.Frame();
    const Quaternion itself = Find("Itself")->transform().localRotation();
    // This prop names both an object and a path that exists, and the object wins.
    EXPECT_EQ(Get<SpinController>("ByObject")->spinningItemXform.Get(), &Find("Other")->transform());
    EXPECT_EQ(Get<SpinController>("ByPath")->spinningItemXform.Get(), &Find("ByPath/Child")->transform());
    EXPECT_EQ(Get<SpinController>("Itself")->spinningItemXform.Get(), &Find("Itself")->transform());
    // A path that leads nowhere leaves the item null; falling back to the prop's own object is for
    // a prop that names no item at all. The frames run below also pass over this null item.
    EXPECT_EQ(Get<SpinController>("Lost")->spinningItemXform.Get(), nullptr);
    Run(0.25f);
    EXPECT_NEAR(Quaternion::Angle(Find("Itself")->transform().localRotation(), itself), 30.0f, 0.5f);
}

}  // namespace
}  // namespace vekt
