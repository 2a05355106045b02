/*
 * Checks that keys act as named virtual buttons, and that a key whose button is on screen obeys
 * whatever covers that button. The tests inject key events, run a frame, and read what a
 * ButtonWatcher component saw in its Update during that frame. Space stands for RudeRuru, S for
 * ShakeBox and Escape for Cancel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetLab.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualButtons.h"

namespace vekt {

namespace {

// Records, during Update as game code sees it, which named buttons are held and which went down.
class ButtonWatcher : public Component {
public:
    std::vector<std::string> held;
    std::vector<std::string> down;
    void Update() override {
        // Both lists are rebuilt on each Update, so they describe the latest frame and do not pile
        // up over a test.
        held.clear();
        down.clear();
        // Names are recorded in this fixed order, whatever order the keys were pressed in, and the
        // expected lists follow it.
        for (const char* name : {"RudeRuru", "ShakeBox", "Cancel"}) {
            if (VirtualButtons::GetButton(name)) held.push_back(name);
            if (VirtualButtons::GetButtonDown(name)) down.push_back(name);
        }
    }
};

using Names = std::vector<std::string>;

}  // namespace

class KeyboardButtonsTest : public WidgetLab {
protected:
    void SetUp() override { watcher = GameObject::Create("Watcher")->AddComponent<ButtonWatcher>(); }
    ButtonWatcher* watcher = nullptr;
};

TEST_F(KeyboardButtonsTest, KeysPressTheirNamedButtonsBeforeGameCodeRuns) {
    Input::InjectKey(Key::Space, true);
    Input::InjectKey(Key::S, true);
    app.Frame();
    EXPECT_EQ(watcher->held, (Names{"RudeRuru", "ShakeBox"}));
    EXPECT_EQ(watcher->down, (Names{"RudeRuru", "ShakeBox"}));
    // Space gets no new event here: it stays held, but no longer counts as having gone down.
    Input::InjectKey(Key::S, false);
    app.Frame();
    EXPECT_EQ(watcher->held, (Names{"RudeRuru"}));
    EXPECT_TRUE(watcher->down.empty());
    Input::InjectKey(Key::Space, false);
    Input::InjectKey(Key::Escape, true);
    app.Frame();
    EXPECT_EQ(watcher->held, (Names{"Cancel"}));
    EXPECT_EQ(watcher->down, (Names{"Cancel"}));
}

TEST_F(KeyboardButtonsTest, TapWithinOneFrameIsSeenForOneFrame) {
    Input::InjectKey(Key::Escape, true);
    // Both events arrive before the frame runs, so the key is already up by then. The press must
    // still show for that frame and be gone in the next.
    Input::InjectKey(Key::Escape, false);
    app.Frame();
    EXPECT_EQ(watcher->down, (Names{"Cancel"}));
    app.Frame();
    EXPECT_TRUE(watcher->held.empty());
}

// A drop button over the bottom half; a menu drawn after it over the whole screen, hidden at first.
TEST_F(KeyboardButtonsTest, AKeyIsAPressOfItsOnScreenButtonAndNothingWhileAMenuCoversIt) {
    // Build adds the canvas beside the watcher made in SetUp, which goes on recording.
    Build(R"({"objects":[{"name":"Canvas","components":[{"type":"RectTransform"},{"type":"Canvas"}],
      "children":[
        {"name":"Drop","components":[
          {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0.5],"sizeDelta":[0,0]},
          {"type":"Image"},{"type":"HoldButton","buttonName":"RudeRuru"}]},
        {"name":"Menu","active":false,"components":[
          {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"Image"}]}]}]})");
    GameObject& menu = Object("Canvas/Menu");
    Input::InjectKey(Key::Space, true);
    app.Frame();
    EXPECT_EQ(watcher->held, (Names{"RudeRuru"}));
    // Space is still down, yet covering its button ends the hold.
    menu.SetActive(true);
    app.Frame();
    EXPECT_TRUE(watcher->held.empty());
    Input::InjectKey(Key::S, true);  // no on-screen button of its own: pressed directly
    app.Frame();
    EXPECT_EQ(watcher->held, (Names{"ShakeBox"}));
    menu.SetActive(false);
    app.Frame();
    EXPECT_EQ(watcher->held, (Names{"ShakeBox"}));  // Space went down under the menu: not a press
    // Space has been down since the start of the test, so it has to come up before it can go down
    // again. Both events fall in one frame and still make a fresh press.
    Input::InjectKey(Key::Space, false);
    Input::InjectKey(Key::Space, true);
    app.Frame();
    EXPECT_EQ(watcher->held, (Names{"RudeRuru", "ShakeBox"}));
}

}  // namespace vekt
