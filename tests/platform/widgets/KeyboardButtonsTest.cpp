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
        held.clear();
        down.clear();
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
    Input::InjectKey(Key::Escape, false);
    app.Frame();
    EXPECT_EQ(watcher->down, (Names{"Cancel"}));
    app.Frame();
    EXPECT_TRUE(watcher->held.empty());
}

}  // namespace vekt
