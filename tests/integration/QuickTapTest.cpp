#include <gtest/gtest.h>

#include <string>

#include "BrannockFixture.h"
#include "platform/input/Input.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {
namespace {

// A tap on a touch screen or a touchpad can go down and up between two frames, all the more at the frame rate
// of a busy level; the drop and shake buttons take it as a press all the same.
class QuickTapTest : public BrannockTest {
protected:
    Vector2 CentreOf(const std::string& path) {
        return app.Scenes().Find("Interface/" + path)->GetComponent<RectTransform>()->ScreenRect().center();
    }
    /// Down and up before the same frame, by mouse or by one finger.
    void Tap(Vector2 at, bool finger) {
        if (finger) {
            Input::InjectTouch(0, at, TouchPhase::Began);
            Input::InjectTouch(0, at, TouchPhase::Ended);
        } else {
            Input::InjectMouse(at, 0, true);
            Input::InjectMouse(at, 0, false);
        }
        app.Frame();
    }
};

TEST_F(QuickTapTest, ATapWithinOneFrameDropsABallAndShakes) {
    StartGame();
    app.StepFrames(2);
    for (const bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        const int stock = manager->BallCount();
        Tap(CentreOf("Controls/DropButton"), finger);
        EXPECT_EQ(manager->BallCount(), stock - 1);
        // Past the drop's hold-off before the next tap.
        app.StepSeconds(1.5f);
    }
    const int shakes = manager->ShakeCount();
    Tap(CentreOf("Controls/ShakeButton"), false);
    EXPECT_EQ(manager->ShakeCount(), shakes - 1);
}

}  // namespace
}  // namespace vekt
