/*
 * Checks that clicks reach buttons and toggles both by object path and by an injected mouse press.
 * The scene text binds the Start button to a label and the Sound toggle to a second toggle, so a
 * test clicks one widget and reads the effect on another. Listeners added in code run beside those
 * bound in the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetLab.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"

namespace vekt {

namespace {

// A button whose click, bound with the scene, writes into a text; a toggle with a checkmark child whose change,
// bound with the scene, passes its own value on to a second toggle.
constexpr const char* kMenu = R"({"objects":[{"name":"Canvas",
  "components":[{"type":"RectTransform"},{"type":"Canvas"},{"type":"CanvasScaler"}],
  "children":[
    {"name":"Label","components":[{"type":"RectTransform"},{"type":"Text","text":"idle"}]},
    {"name":"Start","components":[
      {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0.5],"sizeDelta":[0,0]},
      {"type":"Image"},
      {"type":"Button","onClick":[{"target":"Canvas/Label","component":"Text","method":"SetText","arg":"clicked"}]}]},
    {"name":"Sound","components":[
      {"type":"RectTransform","anchorMin":[0,0.5],"anchorMax":[1,1],"sizeDelta":[0,0]},
      {"type":"Image"},
      {"type":"Toggle","isOn":true,"graphic":"Canvas/Sound/Checkmark",
       "onValueChanged":[{"target":"Canvas/Mirror","component":"Toggle","method":"SetIsOn"}]}],
     "children":[{"name":"Checkmark","components":[{"type":"RectTransform"},{"type":"Image"}]}]},
    {"name":"Mirror","components":[{"type":"RectTransform"},{"type":"Toggle","isOn":true}]},
    {"name":"Off","active":false,"components":[{"type":"RectTransform"},{"type":"Button"}]}
  ]}]})";

}  // namespace

class ClickTest : public WidgetLab {
protected:
    void SetUp() override {
        Build(kMenu);
        app.Frame();
    }
};

TEST_F(ClickTest, ClickByPathRunsTheSceneBoundListeners) {
    // No frame runs between the click and the check on the label, so the listeners must have run
    // by the time Click returns.
    EXPECT_TRUE(Widgets::Click("Canvas/Start"));
    EXPECT_EQ(Get<Text>("Canvas/Label").GetText(), "clicked");
}

TEST_F(ClickTest, ClickByPathAnswersFalseWhereNothingCanBeClicked) {
    int clicks = 0;
    // The counter joins the listener bound in the scene. Neither may run on a refused click, hence
    // the checks on both the count and the label.
    Get<Button>("Canvas/Start").onClick.AddListener([&] { ++clicks; });
    Get<Button>("Canvas/Start").interactable = false;
    EXPECT_FALSE(Widgets::Click("Canvas/Start")) << "not interactable";
    EXPECT_FALSE(Widgets::Click("Canvas/Off")) << "inactive";
    EXPECT_FALSE(Widgets::Click("Canvas/Label")) << "no button";
    EXPECT_FALSE(Widgets::Click("Canvas/Nowhere")) << "no object";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Get<Text>("Canvas/Label").GetText(), "idle");
}

TEST_F(ClickTest, ToggleFlipsRaisesItsValueAndShowsItsCheckmark) {
    auto& sound = Get<Toggle>("Canvas/Sound");
    auto& mirror = Get<Toggle>("Canvas/Mirror");
    auto& checkmark = Get<Image>("Canvas/Sound/Checkmark");
    std::vector<bool> values;
    sound.onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    EXPECT_TRUE(checkmark.enabled);

    // Sound and Mirror both start on. The binding to Mirror has no "arg", unlike the one on Start,
    // so Mirror is handed the toggle's new value, false.
    EXPECT_TRUE(Widgets::Click("Canvas/Sound"));
    EXPECT_FALSE(sound.isOn);
    EXPECT_FALSE(mirror.isOn) << "the scene-bound listener got the new value";
    EXPECT_FALSE(checkmark.enabled);

    // A real press on the upper half of the screen takes the same path.
    Input::InjectMouse({270, 800}, 0, true);
    // Press and release get a frame each, and the toggle is checked after the release.
    app.Frame();
    Input::InjectMouse({270, 800}, 0, false);
    app.Frame();
    EXPECT_TRUE(sound.isOn);
    EXPECT_TRUE(checkmark.enabled);
    // The click by path turned the toggle off and the mouse press turned it on again, one value
    // for each flip.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));

    // The toggle is on already, so setting it on changes nothing. The call after it does switch it
    // off and hides the checkmark, but raises no value, so the list stays at two.
    sound.SetIsOn(true);
    sound.SetIsOnWithoutNotify(false);
    EXPECT_EQ(values.size(), 2u) << "no change, or told not to: no signal";
    EXPECT_FALSE(checkmark.enabled);
}

}  // namespace vekt
