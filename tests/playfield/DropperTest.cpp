/*
 * Drives one dropper through its Paused, Ready and Occupied states and checks which requests make
 * a ball, what that ball is like and which signals fire. Each test calls Make first to build the
 * scene and attach listeners, then runs a frame, during which the dropper takes up its starting
 * state. Requests go straight to the dropper; the listeners log signals in events, and Balls reads
 * the outcome from the dropper's children. Where a test needs many drops, it calls Resume before
 * each one to end the wait without running frames.
 */
#include <vector>

#include "PlayfieldFixture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "playfield/Dropper.h"
#include "playfield/RudeRuru.h"

namespace vekt {
namespace {

using Status = Dropper::DropperStatus;

/// A dropper high in empty space with one kind of ball; the kind's settings come from the test.
class DropperTest : public PlayfieldTest {
protected:
    // The kind text is pasted inside the dropItemList brackets, so it may hold several kinds
    // separated by commas. The extra text follows the closing bracket and must begin with a comma
    // unless it is empty. The drop point ends up at (0,50,0) + (1,-1,2) = (1,49,2) in the world.
    // Listeners are attached before any frame runs; later, the starting Ready or Paused signal
    // would be missed.
    void Make(const std::string& kind = R"({"template":"prefabs/items/RudeRuru.json","scaleRange":[1,3]})",
              const std::string& extra = "") {
        Build(R"({"objects":[{"name":"Dropper","position":[0,50,0],"components":[{"type":"Dropper",
            "dropPoint":"Dropper/Point","positionVariation":0.5,"dropItemList":[)" +
              kind + "]" + extra + R"(}],"children":[{"name":"Point","position":[1,-1,2]}]}]})");
        dropper = Get<Dropper>("Dropper");
        dropper->Ready.AddListener([this] { events.push_back("Ready"); });
        dropper->Paused.AddListener([this] { events.push_back("Paused"); });
        dropper->Dropped.AddListener([this] {
            events.push_back("Dropped");
            statusAtDrop = dropper->Status();
        });
    }
    std::vector<RudeRuru*> Balls() const {
        std::vector<RudeRuru*> balls;
        dropper->gameObject().GetComponentsInChildren(balls);
        return balls;
    }
    Dropper* dropper = nullptr;
    std::vector<std::string> events;
    // Starts as something other than Ready, so the hiatus test's check for Ready can pass only if
    // the Dropped listener has run.
    Status statusAtDrop = Status::Paused;
};

TEST_F(DropperTest, StartsReadyOrPausedAsSet) {
    Make();
    EXPECT_EQ(dropper->Status(), Status::Paused);
    app.Frame();
    EXPECT_EQ(dropper->Status(), Status::Ready);
    // A timer of -1 goes with the Ready state; while paused or occupied the timer holds the hiatus
    // instead.
    EXPECT_FLOAT_EQ(dropper->DropTimer(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"Ready"}));
}

TEST_F(DropperTest, PausedDropperIgnoresRequestsAndItsTimerStandsStill) {
    Make(R"({"template":"prefabs/items/RudeRuru.json"})", R"(,"startReady":false,"minHiatus":0.5)");
    app.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Paused"}));
    dropper->DropRandomBall(0.5f);
    Run(1.0f);
    EXPECT_EQ(dropper->Status(), Status::Paused);
    // A full second of game time is twice the hiatus of 0.5, yet the timer still holds all of it.
    EXPECT_FLOAT_EQ(dropper->DropTimer(), 0.5f);
    EXPECT_TRUE(Balls().empty());
    // Resume makes the dropper ready within the call, so the request on the next line succeeds
    // with no frame in between.
    dropper->Resume();
    dropper->DropRandomBall(0.5f);
    EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(DropperTest, SecondRequestWithinHiatusIsIgnored) {
    Make(R"({"template":"prefabs/items/RudeRuru.json"})", R"(,"minHiatus":0.5)");
    app.Frame();
    // Forgets the starting Ready signal, so the list at the end holds only what the requests
    // caused.
    events.clear();
    dropper->DropRandomBall(0.5f);
    EXPECT_EQ(statusAtDrop, Status::Ready) << "the signal comes before the state changes";
    EXPECT_EQ(dropper->Status(), Status::Occupied);
    // 0.3 s is short of the 0.5 s hiatus, so the next request must leave the ball count at one and
    // log no second Dropped.
    Run(0.3f);
    dropper->DropRandomBall(0.5f);
    EXPECT_EQ(Balls().size(), 1u);
    EXPECT_TRUE(app.StepUntil([&] { return dropper->Status() == Status::Ready; }, 60));
    EXPECT_GE(Time::GameTime(), 0.5f);
    dropper->DropRandomBall(0.5f);
    EXPECT_EQ(Balls().size(), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"Dropped", "Ready", "Dropped"}));
}

TEST_F(DropperTest, StoppedClockHoldsTheDropperBusy) {
    Make(R"({"template":"prefabs/items/RudeRuru.json"})", R"(,"minHiatus":0.2)");
    app.Frame();
    dropper->DropRandomBall(0.5f);
    // The hiatus counts game time, so frames run at scale 0 use up none of it. Once the clock
    // moves again, 0.3 s is enough to pass the 0.2 s hiatus.
    Time::SetTimeScale(0);
    Run(2.0f);
    EXPECT_EQ(dropper->Status(), Status::Occupied);
    Time::SetTimeScale(1);
    Run(0.3f);
    EXPECT_EQ(dropper->Status(), Status::Ready);
}

TEST_F(DropperTest, ResumeWhileOccupiedIsReadyAtOnce) {
    Make();
    app.Frame();
    dropper->DropRandomBall(0.5f);
    dropper->Resume();
    EXPECT_EQ(dropper->Status(), Status::Ready);
    EXPECT_FLOAT_EQ(dropper->DropTimer(), -1);
    dropper->Pause();
    EXPECT_EQ(dropper->Status(), Status::Paused);
    // Pausing puts the full hiatus back on the timer; Make set none here, so this is the default
    // of 1.
    EXPECT_FLOAT_EQ(dropper->DropTimer(), 1);
}

TEST_F(DropperTest, NormalisedSizeMapsOntoTheScaleRangeAndZeroIsRandom) {
    Make();
    app.Frame();
    struct Case {
        float normalized;
        float scale;
    };
    // No clamping: a value past 1 goes past the range's end.
    for (const Case c : {Case{0.5f, 2.0f}, Case{1.0f, 3.0f}, Case{0.25f, 1.5f}, Case{1.5f, 4.0f}}) {
        dropper->Resume();
        dropper->DropRandomBall(c.normalized);
        EXPECT_FLOAT_EQ(Balls().back()->Diameter(), c.scale) << c.normalized;
        // 0.5235988 is pi / 6, the volume of a sphere of diameter 1, so mass grows with the cube
        // of the scale: a scale of 2 gives about 4.19.
        EXPECT_FLOAT_EQ(Balls().back()->Mass(), 0.5235988f * c.scale * c.scale * c.scale);
    }
    bool varied = false;
    for (int i = 0; i < 20; ++i) {
        dropper->Resume();
        dropper->DropRandomBall(0);
        const float d = Balls().back()->Diameter();
        EXPECT_GE(d, 1.0f);
        EXPECT_LE(d, 3.0f);
        // The front ball is the one from the first case, with a diameter of 2, so a single random
        // size other than 2 is enough.
        varied = varied || d != Balls().front()->Diameter();
    }
    EXPECT_TRUE(varied);
}

TEST_F(DropperTest, ItemsComeFromTheMaterialListOrKeepTheTemplates) {
    Make(R"({"template":"prefabs/items/RudeRuru.json",
             "materialList":["materials/ball_blue.json","materials/ball_green.json"]},
            {"template":"prefabs/items/RudeRuru.json"})");
    app.Frame();
    const auto blue = Material::Load("materials/ball_blue.json");
    const auto green = Material::Load("materials/ball_green.json");
    const auto own = Material::Load("materials/ball_red.json");  // the template's
    int listed = 0, kept = 0;
    // Kind and material are picked by chance, so 40 drops give both kinds ample room to turn up.
    for (int i = 0; i < 40; ++i) {
        dropper->Resume();
        dropper->DropRandomBall(0.5f);
        const auto& m = Balls().back()->GetComponent<MeshRenderer>()->GetMaterial();
        if (m == blue || m == green) ++listed;
        if (m == own) ++kept;
    }
    // Each drop must match a listed material or the template's own; one with neither would leave
    // the sum below 40.
    EXPECT_EQ(listed + kept, 40);
    EXPECT_GT(listed, 0);
    EXPECT_GT(kept, 0);
}

TEST_F(DropperTest, ItemsAreReleasedAroundTheDropPointAndKeptUnderTheDropper) {
    Make();
    app.Frame();
    const Vector3 point{1, 49, 2};
    for (int i = 0; i < 10; ++i) {
        dropper->Resume();
        dropper->DropRandomBall(0.5f);
        RudeRuru* ball = Balls().back();
        EXPECT_EQ(ball->transform().parent(), &dropper->transform());
        // The small margin on top of the 0.5 variation absorbs float rounding at a height of about
        // 49.
        EXPECT_LE(Vector3::Distance(ball->transform().position(), point), 0.5f + 1e-4f);
    }
    dropper->positionVariation = 0;
    dropper->Resume();
    dropper->DropRandomBall(0.5f);
    const Vector3 p = Balls().back()->transform().position();
    EXPECT_NEAR(Vector3::Distance(p, point), 0, 1e-4);
}

TEST_F(DropperTest, RequestsWithoutKindsOrDropPointAreIgnored) {
    Make();
    app.Frame();
    dropper->SetDropPoint(nullptr);
    dropper->DropRandomBall(0.5f);
    EXPECT_EQ(dropper->Status(), Status::Ready);
    // The drop point goes back first, so that the next refusal can come only from the empty list.
    dropper->SetDropPoint(&Find("Dropper/Point")->transform());
    dropper->dropItemList.clear();
    dropper->DropRandomBall(0.5f);
    EXPECT_EQ(dropper->Status(), Status::Ready);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Dropped"), 0);
}

TEST_F(DropperTest, KindWithoutTemplateStillCountsADrop) {
    Make(R"({"scaleRange":[1,2]})");
    app.Frame();
    dropper->DropRandomBall(0.5f);
    // The dropper signals and starts its hiatus even though no object is made, so a count of
    // Dropped signals can exceed the number of balls.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Dropped"), 1);
    EXPECT_EQ(dropper->Status(), Status::Occupied);
    EXPECT_TRUE(Balls().empty());
}

}  // namespace
}  // namespace vekt
