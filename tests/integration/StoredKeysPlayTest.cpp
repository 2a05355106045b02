/*
 * Puts key names into the preference store, applies them and plays with injected key presses to
 * see which keys act. KeyPreferences::Apply runs before StartGame, and the effects are read from
 * the manager's counts, the pause menu and the captions of the controls page.
 */
#include <string>

#include "BrannockFixture.h"
#include "game_flow/KeyPreferences.h"
#include "platform/input/Input.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Text.h"
#include "ui/MenuUserInterface.h"

namespace vekt {
namespace {

class StoredKeysPlayTest : public BrannockTest {
protected:
    // The bindings are installed through a static call and not held by the fixture, so the
    // defaults are put back here to keep one test's keys out of the next.
    void TearDown() override {
        KeyBindings::Install(KeyBindings::Defaults());
        BrannockTest::TearDown();
    }
    // Gives the press and the release a frame each, so that the game sees the key go down and come
    // up again before the next press.
    void Press(Key key) {
        Input::InjectKey(key, true);
        app.Frame();
        Input::InjectKey(key, false);
        app.Frame();
    }
    bool Shown(const std::string& menu) {
        return app.Scenes().Find("Interface/" + menu)->GetComponent<MenuUserInterface>()->IsShown();
    }
    std::string Caption(const std::string& path) {
        return app.Scenes().Find("Interface/ControlsMenu/Panel/" + path)->GetComponent<Text>()->GetText();
    }
};

// Drop on D and pause on P as the store says; shake's stored name is empty, so S still shakes.
TEST_F(StoredKeysPlayTest, KeysNamedInTheStoreActTodaysKeysNoLongerDoAndTheControlsPageSaysSo) {
    PreferenceStore& store = PreferenceStore::Current();
    store.SetString(KeyPreferences::KEY_DROP, "D");
    store.SetString(KeyPreferences::KEY_SHAKE, "");
    // Stored in lower case on purpose: Key::P must still pause, and the caption must read "Pause
    // (P)".
    store.SetString(KeyPreferences::KEY_PAUSE, "p");
    KeyPreferences::Apply(store);
    StartGame();
    app.Frame();
    // Without a hold-off between drops, the counts below depend on the keys alone and not on how
    // soon one press follows another.
    manager->CurrentDropper()->minHiatus = 0.0f;

    Press(Key::Space);
    EXPECT_EQ(manager->BallsDropped(), 0);
    Press(Key::D);
    EXPECT_EQ(manager->BallsDropped(), 1);
    const int shakes = manager->ShakeCount();
    Press(Key::S);
    EXPECT_EQ(manager->ShakeCount(), shakes - 1);
    Press(Key::Escape);
    EXPECT_FALSE(Shown("PauseMenu"));
    Press(Key::P);
    ASSERT_TRUE(Shown("PauseMenu"));

    ASSERT_TRUE(Widgets::Click("Interface/PauseMenu/Panel/BtnControls"));
    app.Frame();
    ASSERT_TRUE(Shown("ControlsMenu"));
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // is a prefix check and the rest of the caption is free.
    EXPECT_EQ(Caption("Row1/Text").rfind("Drop (D): ", 0), 0u) << Caption("Row1/Text");
    EXPECT_EQ(Caption("Row2/Text").rfind("Shake (S): ", 0), 0u) << Caption("Row2/Text");
    EXPECT_EQ(Caption("Row4/Text").rfind("Pause (P): ", 0), 0u) << Caption("Row4/Text");
    EXPECT_EQ(Caption("WindowKeys/FullScreen"), "Full screen: F11");
    EXPECT_EQ(Caption("WindowKeys/Screenshot"), "Screenshot: F12");
}

}  // namespace
}  // namespace vekt
