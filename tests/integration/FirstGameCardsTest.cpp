/*
 * Plays the first level of the integrated game and checks what the tutorial cards and the sweeps
 * over the drop and shake buttons show. Each test starts the game through the shared fixture,
 * steps frames so the interface catches up, then looks widgets up by their scene path and compares
 * states, fill amounts or canvas rectangles. Whether the cards were seen is kept in the preference
 * store, which the derived fixture fills in before the common setup runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BrannockFixture.h"
#include "camera/VirtualCameraManager.h"
#include "game_flow/InputManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "playfield/ShakeController.h"
#include "ui/HoldOffFill.h"
#include "ui/TutorialCards.h"

namespace vekt {
namespace {

/// The height of the collector's top face, where the balls leaving a container come in.
float CollectorTop(const DropperContainerSet& set) {
    // The collider's centre and half its size make a box in the collector's own space. Taking that
    // box through the local-to-world matrix before reading its highest y keeps the result right
    // when the collector is moved or scaled.
    const auto* box = set.dropItemCollector->GetComponent<BoxCollider>();
    return Bounds{box->center, box->size * 0.5f}.Transformed(set.dropItemCollector->transform().LocalToWorld()).Max().y;
}

class FirstGameCardsTest : public BrannockTest {
protected:
    TutorialCards& Cards() { return *app.Scenes().Find("Interface/Tutorial")->GetComponent<TutorialCards>(); }
    // Card objects are numbered from 1 while Showing() counts from 0, so Showing() == 0 goes with
    // Card1 and -1 means that no card is up.
    bool CardShown(int n) {
        return app.Scenes().Find("Interface/Tutorial/Card" + std::to_string(n))->activeInHierarchy();
    }
    // Runs one frame before the click, so what the previous step changed has reached the widgets.
    // Each call therefore also moves a running game on by a frame.
    bool Click(const std::string& path) {
        app.Frame();
        return Widgets::Click("Interface/" + path);
    }
    CanvasRect RectOf(const std::string& path) {
        return app.Scenes().Find("Interface/" + path)->GetComponent<RectTransform>()->Rect();
    }
    // A key that was never stored reads as 0 and so counts as not seen.
    bool Seen() { return PreferenceStore::Current().GetInt(TutorialCards::kSeenKey, 0) != 0; }
};

TEST_F(FirstGameCardsTest, TheFirstLevelShowsThreeCardsOneAtATimeEachRingingWhatItExplains) {
    app.Frame();
    EXPECT_EQ(Cards().Showing(), -1) << "no card over the game type menu";
    StartGame();
    app.StepFrames(2);
    ASSERT_EQ(Cards().Showing(), 0);
    EXPECT_TRUE(CardShown(1));
    EXPECT_FALSE(CardShown(2));
    // The rings lie around the size bar and the drop button.
    for (const auto& [ring, target] : {std::pair{"Tutorial/Card1/Mark1", "Controls/SizeBar"},
                                       std::pair{"Tutorial/Card1/Mark2", "Controls/DropButton"},
                                       std::pair{"Tutorial/Card3/Mark1", "Controls/ShakeButton"}}) {
        // The third pair belongs to the last card, so the loop first pages through cards one and
        // two. The order of the pairs matters: after these clicks the first card's rings are no
        // longer the ones on show.
        if (std::string(ring).find("Card3") != std::string::npos) {
            ASSERT_TRUE(Click("Tutorial/Card1/Panel/BtnNext"));
            ASSERT_TRUE(Click("Tutorial/Card2/Panel/BtnNext"));
            app.Frame();
            ASSERT_EQ(Cards().Showing(), 2);
        }
        const CanvasRect r = RectOf(ring);
        const CanvasRect t = RectOf(target);
        // Both rectangles lie along the canvas axes, so holding two opposite corners of the target
        // means holding all of it.
        EXPECT_TRUE(r.Contains(t.min) && r.Contains(t.max)) << ring << " misses " << target;
    }
    // Play goes on under the cards.
    const double before = Time::GameTimeExact();
    // The clock has to move with the last card still open, and the seen mark has to stay unset
    // until that card's own button is pressed.
    app.StepFrames(3);
    EXPECT_GT(Time::GameTimeExact(), before);
    EXPECT_FALSE(Seen());
    ASSERT_TRUE(Click("Tutorial/Card3/Panel/BtnNext"));
    app.Frame();
    EXPECT_EQ(Cards().Showing(), -1);
    EXPECT_TRUE(Seen());
}

TEST_F(FirstGameCardsTest, SkipEndsTheCardsAndThePauseMenuBringsThemBack) {
    StartGame();
    app.StepFrames(2);
    ASSERT_EQ(Cards().Showing(), 0);
    ASSERT_TRUE(Click("Tutorial/Card1/Panel/BtnSkip"));
    app.StepFrames(2);
    EXPECT_EQ(Cards().Showing(), -1);
    EXPECT_TRUE(Seen());
    ASSERT_TRUE(Click("Controls/PauseButton"));
    ASSERT_TRUE(Click("PauseMenu/Panel/BtnTutorial"));
    app.Frame();
    // The tutorial button closes the pause menu and starts again from the first card, although
    // Skip has already stored the seen mark.
    EXPECT_FALSE(app.Scenes().Find("Interface/PauseMenu")->activeInHierarchy());
    EXPECT_EQ(Cards().Showing(), 0);
}

// The second card's ring lies over the collector just below the container, where the game camera shows it, and
// goes with it when the view moves or zooms.
TEST_F(FirstGameCardsTest, TheCollectorCardRingsTheCollectorWhereverTheCameraShowsIt) {
    StartGame();
    app.StepFrames(2);
    ASSERT_TRUE(Click("Tutorial/Card1/Panel/BtnNext"));
    app.Frame();
    ASSERT_EQ(Cards().Showing(), 1);
    // The Tutorial object's rectangle serves as the whole canvas, the scale for turning viewport
    // positions into canvas ones.
    const Vector2 canvas = RectOf("Tutorial").size();
    // Where the balls leaving the doors reach the collector: at its height, right below the container.
    const auto under = [&] {
        // Worked out afresh on each call, so it follows the camera changes below. Viewport
        // coordinates run from 0 to 1 across the view: on a canvas of 1280 by 720, a viewport
        // point of (0.5, 0.25) becomes (640, 180).
        const Vector3 c = Set().GetContainer()->transform().position();
        const Vector3 at{c.x, CollectorTop(Set()), c.z};
        const Vector3 v = Camera::Main()->WorldToViewportPoint(at, 1280.0f / 720.0f);
        return Vector2{v.x * canvas.x, v.y * canvas.y};
    };
    const CanvasRect first = RectOf("Tutorial/Card2/Mark1");
    EXPECT_TRUE(first.Contains(under()));
    EXPECT_LT(first.width(), 0.8f * canvas.x) << "the ring picks out the part below the container";
    EXPECT_FALSE(first.Contains(RectOf("Counters/Grid/BallsCollected").center()));

    auto& cameras = *app.Scenes().Find("Camera Manager")->GetComponent<VirtualCameraManager>();
    cameras.SetSideway(3.0f);
    app.StepFrames(2);
    const CanvasRect moved = RectOf("Tutorial/Card2/Mark1");
    // Without a minimum shift, a wide ring that stayed where it was could still hold the point and
    // pass the next check.
    EXPECT_GT(std::abs(moved.center().x - first.center().x), 20.0f);
    EXPECT_TRUE(moved.Contains(under()));
    // A field of view cut to 85% shows the collector larger, so the ring has to grow with it.
    cameras.SetFOV(cameras.FOV() * 0.85f);
    app.StepFrames(2);
    const CanvasRect zoomed = RectOf("Tutorial/Card2/Mark1");
    EXPECT_GT(zoomed.width(), moved.width());
    EXPECT_TRUE(zoomed.Contains(under()));
}

class SeenCardsTest : public FirstGameCardsTest {
protected:
    // The mark is stored ahead of the common setup, so the cards already count as seen when the
    // game starts. This relies on that setup leaving the stored key alone.
    void SetUp() override {
        PreferenceStore::Current().SetInt(TutorialCards::kSeenKey, 1);
        FirstGameCardsTest::SetUp();
    }
};

TEST_F(SeenCardsTest, CardsOnceSeenDoNotComeBackByThemselves) {
    StartGame();
    // The cards come up within two frames of the start in the tests above, so thirty frames leave
    // ample room for one to appear wrongly.
    app.StepFrames(30);
    EXPECT_EQ(Cards().Showing(), -1);
}

// A drop or shake just taken leaves a sweep over its button that runs out with the hold-off; a press while it
// shows is refused.
TEST_F(FirstGameCardsTest, TheDropAndShakeButtonsShowTheirHoldOffRunningOut) {
    StartGame();
    app.StepFrames(2);
    // Each pair joins the button's name in the scene with the name of the virtual button that the
    // input reads. Both are tried in the same running game, one after the other.
    for (const auto& [button, name] : {std::pair{"DropButton", "RudeRuru"}, std::pair{"ShakeButton", "ShakeBox"}}) {
        SCOPED_TRACE(button);
        const Image& sweep =
            *app.Scenes().Find(std::string("Interface/Controls/") + button + "/HoldOff")->GetComponent<Image>();
        EXPECT_FALSE(sweep.enabled);
        // Held for a single frame and then let go, so only one action is taken and no second one
        // refills the sweep while it is being watched.
        VirtualButtons::SetHeld(name, true);
        app.Frame();
        VirtualButtons::SetHeld(name, false);
        app.Frame();
        ASSERT_TRUE(sweep.enabled);
        const float first = sweep.fillAmount;
        EXPECT_GT(first, 0.5f);
        app.StepFrames(10);
        EXPECT_LT(sweep.fillAmount, first);
        EXPECT_GT(sweep.fillAmount, 0.0f);
        // The sweep has to be switched off and also left empty, so that no old amount remains in
        // it for the next hold-off.
        ASSERT_TRUE(app.StepUntil([&] { return !sweep.enabled; }, 120));
        EXPECT_EQ(sweep.fillAmount, 0.0f);
    }
}

// A shake is refused while one runs, with none left and in a level that has no shaker: the sweep stays over the
// shake button for as long as a press would be refused.
TEST_F(FirstGameCardsTest, TheShakeButtonShowsEveryRefusalAPlayerMeets) {
    // At 60 frames a second 0.05 seconds is three frames. The six frames stepped after the press
    // outlast it, which leaves the running shake as the only reason for the sweep to stay.
    InputManager::Active()->shakeBoxHiatus = 0.05f;
    StartGame();
    app.StepFrames(2);
    const Image& sweep = *app.Scenes().Find("Interface/Controls/ShakeButton/HoldOff")->GetComponent<Image>();
    ShakeController& shaker = *Set().shakeController;
    EXPECT_FALSE(sweep.enabled);
    VirtualButtons::SetHeld("ShakeBox", true);
    app.Frame();
    VirtualButtons::SetHeld("ShakeBox", false);
    ASSERT_TRUE(shaker.IsShaking());
    // Past the input's short hold-off the shake still runs.
    app.StepFrames(6);
    ASSERT_EQ(InputManager::Active()->ShakeHoldOff(), 0.0f);
    ASSERT_TRUE(shaker.IsShaking());
    EXPECT_TRUE(sweep.enabled);
    const float running = sweep.fillAmount;
    EXPECT_GT(running, 0.0f);
    app.Frame();
    EXPECT_LT(sweep.fillAmount, running);
    ASSERT_TRUE(app.StepUntil([&] { return !shaker.IsShaking(); }, 120));
    app.Frame();
    EXPECT_FALSE(sweep.enabled);

    // Only the set's reference is emptied. The controller itself stays in the scene and `shaker`
    // still refers to it, so it can be put back below. With no shaker there is no time to run
    // down, hence the full sweep.
    Set().shakeController = {};
    app.Frame();
    EXPECT_TRUE(sweep.enabled) << "no shaker in the level";
    EXPECT_EQ(sweep.fillAmount, 1.0f);
    Set().shakeController = &shaker;
    app.Frame();
    EXPECT_FALSE(sweep.enabled);
}

TEST_F(FirstGameCardsTest, TheShakeButtonStaysFullWhileNoShakeIsLeft) {
    // Set before the game starts, so that the first level begins with no shakes in stock.
    manager->startingShakeCount = 0;
    StartGame();
    app.StepFrames(2);
    const Image& sweep = *app.Scenes().Find("Interface/Controls/ShakeButton/HoldOff")->GetComponent<Image>();
    EXPECT_TRUE(sweep.enabled);
    EXPECT_EQ(sweep.fillAmount, 1.0f);
    VirtualButtons::SetHeld("ShakeBox", true);
    // The button stays held for all forty frames, so the refusal has to last and the sweep must
    // not drain as a timed hold-off would.
    app.StepFrames(40);
    EXPECT_FALSE(Set().shakeController->IsShaking());
    EXPECT_EQ(sweep.fillAmount, 1.0f);
}

TEST_F(FirstGameCardsTest, TheLevelEndCountDownSaysWhatItCountsDownTo) {
    manager->startingBallCount = 3;
    StartGame();
    GameObject* caption = app.Scenes().Find("Interface/Counters/CountDown/Ring/Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->activeInHierarchy());
    Transform& dropPoint = *Set().dropper->dropPoint;
    // Moved eight units aside, the balls miss the container and fall straight onto the collector,
    // so the level plays out whatever the container's shape.
    dropPoint.SetPosition(Set().transform().position() + Vector3{8, 0, 0});
    ASSERT_TRUE(PlayLevelOut(60.0f));
    app.Frame();
    EXPECT_TRUE(caption->activeInHierarchy());
    EXPECT_EQ(caption->GetComponent<Text>()->GetText(), "Level ends in");
}

}  // namespace
}  // namespace vekt
