/*
 * Checks when routines started on a component resume and when they end: waits for game time, real
 * time and frames, repeated calls, stopping, and removal of the owner. The fixture steps an
 * Application by 0.1 s a frame, so each wait comes down to a known number of frames. The routines
 * report through counters and lists that the tests read between steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LabComponents.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace vekt {
namespace {

// The coroutine keeps done as a reference across its wait, so the counter must outlive the
// routine.
Routine WaitGame(float s, int& done) {
    co_await Seconds{s};
    ++done;
}

Routine WaitReal(float s, int& done) {
    co_await RealSeconds{s};
    ++done;
}

Routine Frames(std::vector<long long>& seen) {
    seen.push_back(Time::FrameCount());
    co_await NextFrame{};
    seen.push_back(Time::FrameCount());
    co_await NextFrame{};
    seen.push_back(Time::FrameCount());
}

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : app(MakeOptions()) {}
    static ApplicationOptions MakeOptions() {
        ApplicationOptions o;
        o.headlessFrameTime = 0.1f;
        return o;
    }
    Application app;
    // Must stay below app: members are initialised in order, and the object is created in the
    // running Application.
    Wiring* owner = GameObject::Create("Owner")->AddComponent<Wiring>();
};

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    int game = 0, real = 0;
    owner->StartRoutine(WaitGame(0.25f, game));
    owner->StartRoutine(WaitReal(0.25f, real));
    Time::SetTimeScale(0.0f);
    // Five frames are 0.5 s of real time, past the 0.25 s wait, while the game clock stands still.
    app.StepFrames(5);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    app.StepFrames(2);
    EXPECT_EQ(game, 0);
    app.StepFrames(1);  // 0.3 s of game clock: the first frame at or after the end
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, RunsAtOnceUpToFirstWaitThenOneFrameAtATime) {
    std::vector<long long> seen;
    const long long start = Time::FrameCount();
    owner->StartRoutine(Frames(seen));
    EXPECT_EQ(seen, (std::vector<long long>{start}));
    // The third step adds nothing: the routine has ended after its second wait.
    app.StepFrames(3);
    EXPECT_EQ(seen, (std::vector<long long>{start, start + 1, start + 2}));
}

TEST_F(RoutineTest, RoutineEndsWithItsOwnerAndCanBeStopped) {
    int done = 0;
    owner->StartRoutine(WaitGame(0.15f, done));
    RoutineHandle stopped = owner->StartRoutine(WaitGame(0.15f, done));
    owner->StopRoutine(stopped);
    // Removal comes at the end of the first frame, at 0.1 s, before the remaining routine is due
    // at 0.15 s.
    Destroy(&owner->gameObject());
    app.StepFrames(5);
    EXPECT_EQ(done, 0);
}

Routine RemoveNow(GameObject* victim) {
    co_await NextFrame{};
    Destroy(victim);
    // Removes the victim here, in the middle of the routine pass, instead of at the end of the
    // frame.
    SceneManager::Current().FlushDestroyed();
}

// Frames of ended routines are let go of, so what they hold goes with them.
Routine Hold(std::shared_ptr<int> held) {
    // Far longer than the test runs, so only the owner's removal can end this wait.
    co_await Seconds{1.0e6f};
    ++*held;
}

TEST_F(RoutineTest, AnOwnerRemovedDuringThePassOrWhileItsRoutineWaitsEndsTheRoutine) {
    int done = 0;
    Wiring* victim = GameObject::Create("Victim")->AddComponent<Wiring>();
    owner->StartRoutine(RemoveNow(&victim->gameObject()));
    // Due in the same pass, after the routine that removes its owner.
    victim->StartRoutine(WaitGame(0.05f, done));
    auto held = std::make_shared<int>(0);
    Wiring* sleeper = GameObject::Create("Sleeper")->AddComponent<Wiring>();
    sleeper->StartRoutine(Hold(held));
    app.StepFrames(1);
    EXPECT_EQ(done, 0);

    Destroy(&sleeper->gameObject());
    app.StepFrames(2);
    // Only the test's own pointer is left, so the coroutine's copy was destroyed with its frame.
    EXPECT_EQ(held.use_count(), 1) << "the waiting routine of a removed owner was let go of";
    EXPECT_EQ(*held, 0);
}

TEST_F(RoutineTest, InvokeRepeatingKeepsItsScheduleOnTheGameClock) {
    int calls = 0;
    // First call after 0.2 s, then one every 0.3 s: at 0.2 and 0.5.
    owner->InvokeRepeating([&] { ++calls; }, 0.2f, 0.3f);
    app.StepFrames(2);  // t = 0.2
    EXPECT_EQ(calls, 1);
    app.StepFrames(3);  // t = 0.5
    EXPECT_EQ(calls, 2);
    Time::SetTimeScale(0.0f);
    app.StepFrames(10);
    EXPECT_EQ(calls, 2);
    // Without this the next 10 frames would bring calls at about 0.8, 1.1 and 1.4 s.
    owner->StopAllRoutines();
    Time::SetTimeScale(1.0f);
    app.StepFrames(10);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace vekt
